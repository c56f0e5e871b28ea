/*
 * Checks how the player's profile is saved, loaded, kept back and changed by rewards. Some values,
 * such as coins, load as soon as the profile exists, while the rest of a game returns only with
 * loadProfile. During a month or a kept scene, saveProfile leaves the file as it was, and the way
 * the keeping ends decides whether the changes are written or undone. Most tests compare the
 * deciphered file before and after, and use restart to drop what is only in memory.
 */
#include <climits>
#include <functional>

#include "CoreTest.h"
#include "core/Attributes.h"

using namespace testing;

namespace {

using Profile = CoreTest;

TEST_F(Profile, ANewGameIsSavedInTheFileForm) {
    // The first access creates the profile and writes just the time and the sound settings; the
    // game's own members join them with saveProfile. The exact text is compared, so a new, renamed
    // or reordered member fails here.
    player();
    EXPECT_EQ(savedJson(), R"({"time":1700000000,"ismusic":true,"iseffect":true})");
    player().saveProfile();
    EXPECT_EQ(
        savedJson(),
        R"({"time":1700000000,"ismusic":true,"iseffect":true,"playerInfo":true,"call":"妈妈","name":"小养",)"
        R"("constellation":"金牛","version":"1.1","bloodtype":1,"lastShowTVDate":0,"years":1,"months":1,)"
        R"("weeks":1,"age":12,"birth_months":1,"birth_days":1,"sex":-1,"childSex":-1,"isEnd":0,"pEye":1,)"
        R"("adventureNum":0,"adventureGuide":0,"LinkGame":0,"DataDict":{"dark":"0.000000",)"
        R"("energy":"50.000000","force":"0.000000","glamour":"0.000000","iq":"0.000000","magic":"1.000000",)"
        R"("popular":"0.000000","raise":"0.000000","thoughtfulness":"0.000000","tired":"0.000000"},)"
        R"("opinionDict":{"boy1":"0.000000","gril2":"0.000000","man3":"0.000000","man4":"0.000000",)"
        R"("man5":"0.000000","man6":"0.000000","man7":"0.000000","man8":"0.000000","man9":"0.000000"},)"
        R"("classDict":{"0":"1","1":"1","13":"1","17":"1","21":"1","25":"1","29":"1","33":"1","35":"1",)"
        R"("37":"1","39":"1","41":"1","43":"1","45":"1","5":"1","9":"1","998":"1","999":"1"},)"
        R"("classDictCount":{"0":"0","1":"0","13":"0","17":"0","21":"0","25":"0","29":"0","33":"0","35":"0",)"
        R"("37":"0","39":"0","41":"0","43":"0","45":"0","5":"0","9":"0","998":"0","999":"0"},"eventArray":[],)"
        R"("nowDressingDict":{"hairback":"119","hairtop":"118","headDressing":"0","nowDressing":"94",)"
        R"("wing":"0"},"monsterGetNum":["0","0","0","0","0","0","0","0","0","0"],"lastMonthClass":[],)"
        R"("dayEventArray":[],"otherDict":{},"missionDict":{},)"
        R"("clothesArray":["94","95","118","119","120","121"],"gold":3000,"goldMultiple":1,"noAD":0,)"
        R"("isComment":0,"weixinNum":0,"weixinAttention":0,"faceBookAttention":0,"lastEnd":0,"thirteenAdd":0,)"
        R"("fiveAdd":0,"DayRewardTime":0,"DayRewardNum":0,"additionGift":-1,"IAPPrice":"0","Ntb":0,)"
        R"("APNRewardTime":0,"yueGift":0,"aizeer":0,"packa":0,"packb":0,"giftLimit":0,"isLimit":0,)"
        R"("theUpdateGivet":0,"twiceGame":0,"isPlayFlopGame":0,"isUpdated":0,"photoEndArray":[],)"
        R"("photoeventArray":[],"nomoveTask":[],"taskArray":[],"buyStoreDance":[],"weixinArray":[],)"
        R"("puzzleArray":[],"clothesArrayBoy":["104","105","114","116"],"PieceDict":{},"FeathersDict":{}})");
}

TEST_F(Profile, TheWorldLoadsAtStartAndTheGameOnContinuing) {
    player().name = "Zoë";
    player().years = 3;
    player().eventArray = {"38", "1"};
    player().gold = 12;
    player().FeathersDict.add(Feather::Red, 2);
    player().saveProfile();
    const std::string saved = savedJson();

    restart();
    // Before loadProfile the coins are back already, but the year is still that of a new game.
    EXPECT_EQ(player().gold, 12);
    EXPECT_EQ(player().years, 1);
    player().loadProfile();
    EXPECT_EQ(player().name, "Zoë");
    player().saveProfile();
    // Loading and saving again must give the same text, so no value may change its form on the
    // way.
    EXPECT_EQ(savedJson(), saved);

    // A new game forgets the seen events but keeps the feathers.
    player().newGameFile();
    EXPECT_FALSE(player().hasSeen(38));
    EXPECT_EQ(player().FeathersDict.integer(Feather::Red), 2);
}

TEST_F(Profile, AnIncompleteSaveGetsItsHairAndItsWingSlotBack) {
    writeSave(R"({"playerInfo":true,"clothesArray":["121","7"],"nowDressingDict":{"nowDressing":"7"}})");
    player().loadProfile();
    // The missing hair items are put at the end, and 121, already there, is not added twice.
    EXPECT_THAT(player().clothesArray, ElementsAre("121", "7", "118", "119", "120"));
    EXPECT_EQ(player().nowDressingDict.text(OutfitSlot::Wing), "0");
    // Coins absent from a saved game load as 0, not as the 3000 of a new game.
    EXPECT_EQ(player().gold, 0);
}

// Numbers and lists in another form are still read: "5000" as 5000, and an object with the keys 0
// and 1 as a list. A value that cannot be read costs only itself, and the name beside it survives.
TEST_F(Profile, AValueOfAnotherTypeNeverCostsTheGameOrWhatItHolds) {
    const auto isStoredGame = [] { return Player::hasSavedGame() && player().name == "Zoë"; };
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {R"("gold":"5000")", [] { return player().gold == 5000; }},
        {R"("age":13,"years":"2")", [] { return player().years == 2; }},
        {R"("playerInfo":1)", isStoredGame},
        {R"("playerInfo":"true")", isStoredGame},
        {R"("clothesArray":{"0":"94","1":"200"})", [] { return player().clothesArray.contains(200); }},
        // These cannot be read: each keeps its default, and is logged.
        {R"("playerInfo":[])", isStoredGame},
        {R"("gold":{"coins":5})", [] { return player().gold == 3000; }},
        {R"("DataDict":"energy 60")", [] { return player().attribute(Attribute::Energy) == 50; }},
        {R"("nowDressingDict":["94"])",
         [] { return player().nowDressingDict.text(OutfitSlot::Clothes) == "94"; }},
    };
    for (const auto& [members, holds] : cases) {
        // Memory is cleared before the file is replaced, so the next access builds the profile
        // from the new text.
        restart();
        // In the "playerInfo" cases the member stands twice in the text, and the second one is the
        // one under test. Doubled braces are how fmt writes a single brace.
        writeSave(fmt::format(R"({{"playerInfo":true,"name":"Zoë",{}}})", members));
        player().loadProfile();
        EXPECT_TRUE(holds()) << members;
    }
    // Exactly four errors in this order: the cases that can be read must log nothing.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr(R"("playerInfo")"), HasSubstr(R"("gold")"),
                                        HasSubstr(R"("DataDict")"), HasSubstr(R"("nowDressingDict")")));
}

TEST_F(Profile, ADateBeforeTheFirstIsLoadedAsTheFirst) {
    // Each part of the date is raised to 1 by itself, so -1000 in all three gives year 1, month 1,
    // week 1.
    player().years = player().months = player().weeks = -1000;
    player().saveProfile();
    player().loadProfile();
    EXPECT_THAT((std::array{player().years, player().months, player().weeks}), testing::Each(1));
}

TEST_F(Profile, APurchaseBeforeAnyGameSurvivesWithoutMakingOne) {
    player().Ntb = 1;
    // With no game under way, saveSafely stores the purchase but must not create a saved game,
    // which the last check confirms.
    player().saveSafely();
    restart();
    EXPECT_EQ(player().Ntb, 1);
    EXPECT_EQ(player().gold, 3000);
    EXPECT_FALSE(Player::hasSavedGame());
}

TEST_F(Profile, SavingSafelyTouchesTheStoredGameOnlyWhileItIsUnderWay) {
    player().saveProfile();
    player().months = 7;
    // The game is still under way here, so month 7 reaches the file.
    player().saveSafely();
    // After either way of leaving, saveSafely must store the coins but not month 2. Each round
    // adds one coin, so 3000 becomes 3002 while the stored month stays 7.
    for (auto leave : {&Player::leaveGame, &Player::newGameFile}) {
        player().loadProfile();
        (player().*leave)();
        player().months = 2;
        player().addGold(1);
        player().saveSafely();
    }
    restart();
    player().loadProfile();
    EXPECT_EQ(player().months, 7);
    EXPECT_EQ(player().gold, 3002);
}

/// The ways a scene's keeping can end: as the scene ends, cut short, or dropped with a scene never shown.
struct KeepingEnd {
    const char* name;
    // Takes the pointer by reference so that dropping can destroy the keeping itself; the pointer
    // is null afterwards.
    std::function<void(std::unique_ptr<SceneKeeping>&)> end;
    bool saves = false;  ///< Else it puts the game back as the file holds it.
};
const KeepingEnd kKeepingEnds[] = {
    {"ended", [](auto& keeping) { keeping->end(); }, true},
    {"cut short", [](auto& keeping) { keeping->cutShort(); }},
    {"dropped", [](auto& keeping) { keeping.reset(); }},
};

std::unique_ptr<SceneKeeping> keepScene() {
    // The result of keepScene is built directly in the new object. With make_unique it would have
    // to be moved.
    return std::unique_ptr<SceneKeeping>(
        new SceneKeeping(GameManager::shareGameManager()->player->keepScene()));
}

TEST_F(Profile, ASceneKeepingEndsWithASaveOrPutsTheGameBackAsTheFileHoldsIt) {
    for (const auto& [ending, end, saves] : kKeepingEnds) {
        SCOPED_TRACE(ending);
        player().loadProfile();
        player().saveProfile();
        const std::string file = savedJson();
        const int gold = player().gold;
        auto keeping = keepScene();
        player().addGold(7);
        player().eventArray.addOnce(38);
        player().saveProfile();
        // Even a direct saveProfile leaves the file alone while the scene is kept.
        EXPECT_EQ(savedJson(), file);
        end(keeping);
        // Starting from 3000, an ended scene leaves 3007 in memory and writes it; one cut short or
        // dropped goes back to 3000.
        EXPECT_EQ(player().gold, saves ? gold + 7 : gold);
        EXPECT_EQ(player().hasSeen(38), saves);
        EXPECT_EQ(savedJson() == file, !saves);
        // Event 38 was saved if the scene ended normally. It is removed from the file as well, or
        // the next round would load it as seen.
        player().eventArray.clear();
        player().saveProfile();
    }
}

TEST_F(Profile, ASceneKeepingMadeWhileTheGameIsKeptKeepsNothingAndItsEndChangesNothing) {
    std::unique_ptr<SceneKeeping> outer;
    const struct {
        const char* name;
        std::function<void()> keep;
        /// Whether the month or the outer scene still keeps the game as it began.
        std::function<bool()> stillKeeps;
    } keepers[] = {
        {"a month", [] { player().beginMonth(); }, [] { return player().isMonthUnderWay(); }},
        {"another scene", [&] { outer = keepScene(); },
         [&] {
             // Cutting the outer scene short undoes the coins added since it began, so a change in
             // gold proves that it was still keeping the game.
             const int gold = player().gold;
             outer->cutShort();
             return player().gold != gold;
         }},
    };
    for (const auto& [keeper, keep, stillKeeps] : keepers) {
        for (const KeepingEnd& ending : kKeepingEnds) {
            SCOPED_TRACE(fmt::format("{}, {}", keeper, ending.name));
            player().newGameFile();
            player().saveProfile();
            const std::string file = savedJson();
            const int gold = player().gold;
            keep();
            player().addGold(5);
            // The month or the outer scene keeps the game already, so this inner one holds
            // nothing. Whichever way it ends, both amounts stay, 5 + 7 = 12, and the file does not
            // move.
            auto inner = keepScene();
            player().addGold(7);
            ending.end(inner);
            EXPECT_EQ(player().gold, gold + 12);
            EXPECT_EQ(savedJson(), file);
            player().saveProfile();
            EXPECT_EQ(savedJson(), file) << "the game is still kept as it began";
            EXPECT_TRUE(stillKeeps());
            // Lets go of the outer scene before the next round begins; in the month's rounds there
            // is none, and this does nothing.
            outer.reset();
        }
    }
}

TEST_F(Profile, ASceneKeepingOfAGameLeftBehindEndsNothing) {
    const std::pair<const char*, std::function<void()>> leavings[] = {
        {"a new game", [] { player().newGameFile(); }},
        {"a month begun", [] { player().beginMonth(); }},
        {"the profile built anew", [] { restart(); }},
    };
    for (const auto& [leaving, leave] : leavings) {
        for (const KeepingEnd& ending : kKeepingEnds) {
            SCOPED_TRACE(fmt::format("{}, {}", leaving, ending.name));
            player().loadProfile();
            player().saveProfile();
            const std::string before = savedJson();
            auto left = keepScene();
            player().addGold(7);
            player().saveProfile();
            ASSERT_EQ(savedJson(), before) << "the scene keeps the game as it began";
            leave();
            // Whatever keeps the game now, if anything, goes on keeping it.
            const bool inMonth = player().isMonthUnderWay();
            // A second scene starts after the first was left behind. Ending the old one must
            // neither save, nor restore, nor release what keeps the game now.
            auto now = keepScene();
            player().addGold(1);
            const int gold = player().gold;
            const std::string file = savedJson();
            ending.end(left);
            EXPECT_EQ(player().gold, gold);
            EXPECT_EQ(savedJson(), file);
            EXPECT_EQ(player().isMonthUnderWay(), inMonth);
            now->cutShort();
            // Without a month the new scene still works and takes back its one coin. Within a
            // month it kept nothing, so the coin stays.
            EXPECT_EQ(player().gold, inMonth ? gold : gold - 1)
                << "a scene keeps the game unless a month does";
            // Ends the month that one of the leavings began, so the next round starts without it.
            player().endMonth();
        }
    }
}

TEST_F(Profile, MergesRewards) {
    // All start from an energy of 50. The sum loses its fraction, so 52.7 becomes 52 and 47.3
    // becomes 47; it stops at 0 and at the largest int, and a text that is no number adds nothing.
    const std::pair<const char*, const char*> energyAfter[] = {
        {"-60", "0"}, {"2.7", "52"}, {"-2.7", "47"}, {"junk", "50"}, {"1e38", "2147483647"}};
    for (const auto& [change, expected] : energyAfter) {
        player().newGameFile();
        player().mergeRewardValues({{"energy", change}});
        EXPECT_EQ(player().DataDict.text("energy"), expected) << change;
    }
    // Opinions, unlike energy, keep their fraction and may fall below 0. Coins may too: 3000 -
    // 3100 = -100. A key that is no attribute is not added to DataDict.
    player().mergeRewardValues({{"boy1", "-3.5"}, {"coins", "-3100"}, {"name", "5"}});
    EXPECT_EQ(player().opinionDict.text("boy1"), "-3.500000");
    EXPECT_EQ(player().opinionDict.text("man3"), "0.000000");
    EXPECT_EQ(player().gold, -100);
    EXPECT_FALSE(player().DataDict.contains("name"));
}

TEST_F(Profile, CoinsNeverWrapAround) {
    // The amount is far beyond an int, so it must be cut to INT_MAX, and adding it to the coins
    // already held must stop there as well.
    player().mergeRewardValues({{"coins", "99999999999999999999999"}});
    EXPECT_EQ(player().gold, INT_MAX);
    // Two more calls are made with the coins at the top, and neither may push them over into
    // negative numbers.
    game().bridge->c2d_goShare(7);
    game().payGameGold(5);
    EXPECT_EQ(player().gold, INT_MAX);
}

TEST_F(Profile, DerivesBattleValuesIllnessAndAgeGroup) {
    player().DataDict = {
        {"energy", "20.5"}, {"tired", "20.5"}, {"force", "10"}, {"magic", "5"}, {"iq", "25"}};
    EXPECT_EQ(player().getHP(), 20);
    EXPECT_EQ(player().getAttack(), 3);
    EXPECT_EQ(player().getDefense(), 2);
    // Equal values do not make the child ill; being tired must exceed energy. At 20.6 against 20.5
    // it does, so fractions count here, although getHP cuts energy to 20.
    EXPECT_FALSE(player().isIll());
    player().DataDict.set("tired", "20.6");
    EXPECT_TRUE(player().isIll());
    // Either value is far above an int, and their sum would pass even the largest float, about
    // 3.4e38. The result must still be INT_MAX.
    player().DataDict = {{"force", "3e38"}, {"magic", "3e38"}};
    EXPECT_EQ(player().getAttack(), INT_MAX);
    // Ages 13 and 14 stand on either side of the border between the two groups.
    player().age = 13;
    EXPECT_EQ(player().getAgeGroup(), 1);
    player().age = 14;
    EXPECT_EQ(player().getAgeGroup(), 2);
}

}  // namespace
