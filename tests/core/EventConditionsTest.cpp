/*
 * Pins down when a row of a condition table holds and which event wins if several rows do. The
 * first two tests set up a player and call eventConditionsHold on hand-made rows; the last goes
 * through a written table, loadDYMArray and checkEventwithDYM.
 */
#include <set>

#include "CoreTest.h"
#include "core/EventConditions.h"

using namespace testing;

namespace {

using DynamicEvents = CoreTest;

TEST_F(DynamicEvents, EveryColumnThatIsNotEmptyMustHold) {
    player().years = 2;
    player().months = 12;
    player().weeks = 4;
    player().eventArray = {"12", "15"};
    player().packa = 1;
    player().classDictCount.set(9, 10);
    // The fraction matters: only the whole part, 20, is compared. So "20" holds and "21" does not,
    // while a negative number asks for at most that much: "-20" holds and "-19" does not.
    player().DataDict.set("popular", "20.900000");
    player().opinionDict.set("man4", "3.000000");

    // Empty cells and unknown columns ask for nothing, and "classnum" counts only beside "class".
    // In a date, "1.2|n|4" means year 1 or 2, any month and week 4. The lowest int is included
    // because its positive counterpart does not fit an int.
    const TextDict holding[] = {{},
                                {{"iq", ""}, {"gift", ""}, {"chelsea", "1"}, {"other", "1"}},
                                {{"bg", "3"}},
                                {{"date", "1.2|n|4"}},
                                {{"date", "n|12|n"}},
                                {{"task", "12|15"}},
                                {{"num", "\n13"}, {"only", "1"}},
                                {{"packa", "1"}},
                                {{"class", "9"}, {"classnum", "10"}},
                                {{"classnum", "99"}},
                                {{"energy", "50"}},
                                {{"popular", "20"}},
                                {{"popular", "-20"}},
                                {{"popular", "-2147483648"}},
                                {{"man4", "3"}}};
    // Each row misses by one condition. A "0" in "gift" is not the same as an empty cell, a date
    // needs three parts, and "12|" fails on its empty second task although 12 has been seen. With
    // "only", event 12 fails because it was seen, despite the line break before its number.
    const TextDict failing[] = {{{"bg", "4"}},       {{"date", "1.3|n|n"}},
                                {{"date", "n|1|n"}}, {{"date", "n|n|3"}},
                                {{"date", "n|n"}},   {{"task", "12|16"}},
                                {{"task", "12|"}},   {{"num", "\n12"}, {"only", "1"}},
                                {{"azel", "1"}},     {{"packb", "1"}},
                                {{"gift", "0"}},     {{"class", "9"}, {"classnum", "11"}},
                                {{"class", "5"}},    {{"energy", "51"}},
                                {{"popular", "21"}}, {{"popular", "-19"}},
                                {{"man4", "4"}},     {{"bg", "3"}, {"iq", "1"}}};
    const Occasion occasion{.place = 3, .activity = 9};
    for (const TextDict& row : holding)
        EXPECT_TRUE(eventConditionsHold(row, player(), occasion)) << PrintToString(row);
    for (const TextDict& row : failing)
        EXPECT_FALSE(eventConditionsHold(row, player(), occasion)) << PrintToString(row);
}

// At 7 and 7 the tie goes to man3. With man5 at 10, "lovetop" 5 settles the row at once, so an
// "iq" of 99 after it is not weighed; placed before it, "iq" fails the row first. At 9 there is no
// such shortcut. The order of the columns therefore matters.
TEST_F(DynamicEvents, TheFavouriteIsTheFirstOfTheMostLovedOrAnyoneAtTen) {
    const struct {
        int man3, man5;
        TextDict row;
        bool holds;
    } cases[] = {{0, 0, {{"lovetop", "3"}}, false},
                 {7, 7, {{"lovetop", "3"}}, true},
                 {7, 7, {{"lovetop", "5"}}, false},
                 {7, 8, {{"lovetop", "5"}}, true},
                 {10, 10, {{"lovetop", "5"}}, true},
                 {11, 10, {{"lovetop", "3"}}, false},
                 {0, 10, {{"lovetop", "5"}, {"iq", "99"}}, true},
                 {0, 10, {{"iq", "99"}, {"lovetop", "5"}}, false},
                 {0, 9, {{"lovetop", "5"}, {"iq", "99"}}, false}};
    for (const auto& [man3, man5, row, holds] : cases) {
        player().opinionDict.set("man3", man3);
        player().opinionDict.set("man5", man5);
        EXPECT_EQ(eventConditionsHold(row, player(), {}), holds) << man3 << ' ' << man5 << PrintToString(row);
    }
}

TEST_F(DynamicEvents, PrioritiesDecideAmongSeveral) {
    // The lowest priority wins, and a missing one beats 5. A single row is taken even at 15, yet
    // 12 and 15 together choose nothing. Equal priorities share the choice, as with 7 and 8.
    const std::pair<std::vector<std::string>, std::set<int>> cases[] = {{{}, {0}},
                                                                        {{"7;15"}, {7}},
                                                                        {{"7;12", "8;15"}, {0}},
                                                                        {{"7;5", "8;2", "9;10"}, {8}},
                                                                        {{"7;5", "8"}, {8}},
                                                                        {{"7;1", "8;1", "9;2"}, {7, 8}},
                                                                        {{"7;2", "0;2", "9;2"}, {7}}};
    for (auto [lines, expected] : cases) {
        lines.insert(lines.begin(), "event;priority");
        writeTable("celebration", lines);
        game().loadDYMArray();
        std::set<int> chosen;
        // Thirty draws a second apart give each tied event its chance to appear; comparing whole
        // sets also shows that no other event is ever drawn.
        for (int second = 0; second < 30; ++second) {
            host->clock.advance(1);
            chosen.insert(game().checkEventwithDYM(EventKind::Celebration));
        }
        EXPECT_EQ(chosen, expected) << PrintToString(lines);
    }
}

}  // namespace
