/*
 * Plays every script id through ScriptCheck and reports each collected problem as its own failure,
 * so one run lists them all. Small broken scripts then show that the checker itself notices each
 * kind of problem.
 */
#include "tests/content/ContentTest.h"
#include "tests/content/ScriptCheck.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

/// The talks at home and the answers to the hospital's offer.
bool startsWithChildOnStage(int event) {
    return (event >= 201 && event <= 220) || (event >= 26 && event <= 28);
}

TEST_P(ContentTest, EveryScriptPlaysToItsEnd) {
    for (const int event : scriptIds()) {
        for (const std::string& problem : ScriptCheck(event, startsWithChildOnStage(event)).problems) {
            ADD_FAILURE() << problem;
        }
    }
}

using ScriptChecker = GameTest;

TEST_F(ScriptChecker, FindsWhatWouldGoWrongInPlay) {
    // Each script is paired with a part of the message it must cause. In the first, row 1 leads to
    // row 2 or 3, and row 3 names itself as the next row, so that branch never reaches the end.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{";choose;;;0||Go||2;0||Stay||3;", ";fin;", ";say;3;;aside;Again."}, "row 3: no way leads"},
        {{";say;7;;aside;Off.", ";fin;"}, "row 7, which does not exist"},
        {{";in;;;0;4;left;left;1", ";move;;;left;right", ";out;;;right;left", ";emote;;;left;2", ";fin;"},
         "nobody"},
        {{";in;;;0;4;left;left;99", ";fin;"}, "no frame emote_4_1_99.png"},
        {{";scene;;;nowhere", ";fin;"}, "no file map/bg_nowhere.jpg"},
        {{";reward;;;998", ";fin;"}, "no reward row 998"},
        {{";say;;;aside;" + std::string(99, 'W'), ";fin;"}, "too long for the bubble"},
    };
    for (const auto& [rows, problem] : cases) {
        // The table must be in place before ScriptCheck is built, for its problems are read
        // straight after construction.
        useTable("ios_en/csv/99001.csv", rows);
        EXPECT_THAT(ScriptCheck(99001, false).problems, Contains(HasSubstr(problem)));
    }
}

}  // namespace
