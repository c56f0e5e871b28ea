/*
 * Checks the matching game's rules without a screen. LinkBoard is compared with an independent
 * path search over many random boards, LinkClock is stepped by hand through a chain of clears, and
 * LinkLevel is tested both on drawing kinds for letters and on refusing malformed tables. The
 * random generators have fixed seeds, so a failure repeats.
 */
#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <set>

#include "engine/base/LogCapture.h"
#include "minigames/link/LinkBoard.h"
#include "minigames/link/LinkClock.h"
#include "minigames/link/LinkLevel.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The fewest straight runs through empty cells that lead from one cell to another; 0 if none do.
int fewestRuns(const LinkBoard& board, Cell from, Cell to) {
    // Cells are visited in order of the runs needed to reach them, so the first route found is one
    // of the shortest. The 6 by 8 area includes an empty border round the 4 by 6 tiles, since
    // routes may go round the outside.
    std::deque<std::pair<Cell, int>> open{{from, 0}};
    std::set<std::pair<int, int>> seen;
    for (; !open.empty(); open.pop_front()) {
        const auto [start, runs] = open.front();
        for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            for (Cell at{start.x + step.x, start.y + step.y}; at.x >= 0 && at.x < 6 && at.y >= 0 && at.y < 8;
                 at = {at.x + step.x, at.y + step.y}) {
                if (at == to) return runs + 1;
                if (!board.checkNull(at)) break;
                // A cell seen before is not queued again, but the slide goes on past it, because
                // only a filled cell blocks a run. The target is filled too, hence the test for it
                // comes first.
                if (seen.emplace(at.x, at.y).second) open.emplace_back(at, runs + 1);
            }
        }
    }
    return 0;
}

engine::Value levelTable(const std::string& key, const engine::Value& value) {
    using engine::Value;
    engine::Dictionary level{{"ID", Value("1")},
                             {"time", Value("20")},
                             {"combo", Value("3")},
                             {"chessArray", Value(engine::Array(24, Value("a")))}};
    // Taken before the change below, so the first level stays sound and an error has to name level
    // 2.
    const Value sound(level);
    level.set(key, value);
    return Value(engine::Array{sound, Value(level)});
}

}  // namespace

TEST(LinkBoard, AgreesWithABreadthFirstSearchOnRandomBoards) {
    engine::Random random(1);
    std::map<int, int> routesByRuns;
    for (int round = 0; round < 400; ++round) {
        std::vector<int> kinds(24);
        const int filled = random.between(2, 10);
        // From 20 to 100 percent of the cells are filled, with just two kinds, so that many twins
        // occur on both open and crowded boards.
        for (int& kind : kinds) kind = random.below(10) < filled ? random.between(1, 2) : 0;
        const LinkBoard board(kinds);

        for (int pair = 0; pair < 24 * 24; ++pair) {
            const int first = pair / 24, second = pair % 24;
            const Cell a = LinkBoard::transWithOrder(first), b = LinkBoard::transWithOrder(second);
            // A cell paired with itself, an empty cell or two different kinds count as 0 runs, and
            // the board must refuse them.
            const bool twins = first != second && kinds[first] != 0 && kinds[first] == kinds[second];
            const int runs = twins ? fewestRuns(board, a, b) : 0;
            ++routesByRuns[runs];
            ASSERT_EQ(board.canClearTwo(a, b), runs >= 1 && runs <= 3)
                << testing::PrintToString(kinds) << ", orders " << first << " and " << second;
        }
    }
    // Makes sure that the sample held enough routes on both sides of the limit: three runs are
    // accepted, four are not.
    for (int runs = 0; runs <= 4; ++runs) EXPECT_GT(routesByRuns[runs], 100) << "too few routes of " << runs;
}

TEST(LinkClock, CountsClearsInsideTheWindowAndPaysForTheChainStillRunning) {
    LinkClock clock(20, 3);
    EXPECT_FALSE(clock.countClear());
    clock.tick();
    clock.tick();
    EXPECT_TRUE(clock.countClear());
    EXPECT_TRUE(clock.countClear());
    clock.tick();
    clock.tick();
    // Four ticks leave 16 of 20 seconds, worth 160, and the two counted clears add 20. One more
    // tick is the third since the last clear, which ends the chain and takes its 20 away.
    EXPECT_EQ(clock.reward(), 100 + 160 + 20);

    clock.tick();
    EXPECT_EQ(clock.reward(), 100 + 150);
    EXPECT_FALSE(clock.countClear());
}

TEST(LinkLevel, GivesEachLetterItsOwnKindAnewAndLeavesOtherEntriesEmpty) {
    const LinkLevel level{
        .chessLetters = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "a", "l", "ab", ""}};
    engine::Random random(1);
    const std::vector<int> kinds = level.drawKinds(random);

    // Eleven different letters must use up the kinds 1 to 11. The later "a" shares the kind of the
    // first one, and "l", "ab" and the empty entry give 0.
    EXPECT_EQ(std::set(kinds.begin(), kinds.begin() + 11), std::set({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_THAT(std::vector(kinds.begin() + 11, kinds.end()), ElementsAre(kinds[0], 0, 0, 0));
    EXPECT_NE(level.drawKinds(random), kinds);
}

TEST(LinkLevel, AMalformedLevelIsNamedAndNoneIsGiven) {
    using engine::Value;
    const std::pair<std::string, Value> faults[] = {{"ID", Value()},
                                                    {"time", Value("0")},
                                                    {"time", Value("2147483647")},
                                                    {"combo", Value("soon")},
                                                    {"chessArray", Value(engine::Array(23, Value("a")))}};
    for (const auto& [key, value] : faults) {
        engine::LogCapture log;
        // One bad level empties the whole result, although the first level is sound.
        EXPECT_TRUE(readLinkLevels(levelTable(key, value)).empty());
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("data/LinkLook.plist, level 2: \"" + key)));
    }
}
