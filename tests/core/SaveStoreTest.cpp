#include <climits>
#include <set>

#include "CoreTest.h"
#include "core/Cipher.h"
#include "core/DaxUtils.h"
#include "tests/support/Mishaps.h"

using namespace testing;

namespace {

using SaveStore = CoreTest;

TEST_F(SaveStore, WritesCompactJsonInTheOrderOfFirstSaves) {
    store();
    EXPECT_EQ(savedJson(), R"({"time":1700000000})");

    store().saveInt("gold", 1);
    store().saveMapSS("map", {{"b", "2"}, {"a", "小/\""}});
    store().saveVectorString("list", {"z", ""});
    store().saveBool("flag", true);
    store().saveString("gold", "none");
    ASSERT_TRUE(store().flush());

    EXPECT_EQ(savedJson(),
              R"({"time":1700000000,"gold":"none","map":{"a":"小/\"","b":"2"},"list":["z",""],"flag":true})");
    EXPECT_EQ(readFile(savePath() + ".bac"), savedJson());
    EXPECT_THAT(DaxUtils::split(*readFile(savePath()), "\n"), ElementsAre(SizeIs(72), SizeIs(Le(72)), ""));
}

TEST_F(SaveStore, OnlyWhatWasFlushedSurvives) {
    store().saveInt("kept", -7);
    store().flush();
    store().saveInt("lost", 1);
    restart();
    EXPECT_EQ(store().loadInt("kept"), -7);
    EXPECT_FALSE(store().contains("lost"));
}

TEST_F(SaveStore, AMemberOfAnotherTypeLoadsAsItsDefault) {
    writeSave(R"({"text":"12","number":1,"huge":1e300,"null":null,"list":["a",2,{}],"map":{"k":null}})");
    EXPECT_EQ(store().loadInt("text"), 0);
    EXPECT_EQ(store().loadInt("null"), 0);
    EXPECT_EQ(store().loadInt("huge"), INT_MAX);
    EXPECT_FALSE(store().loadBool("number"));
    EXPECT_EQ(store().loadString("number"), "");
    EXPECT_THAT(store().loadVectorString("map"), IsEmpty());
    EXPECT_THAT(store().loadMapSS("list"), IsEmpty());
    EXPECT_THAT(store().loadVectorString("list"), ElementsAre("a", "2", ""));
    EXPECT_THAT(store().loadMapSS("map"), ElementsAre(Pair("k", "")));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SaveStore, EveryDamagedFileIsSetAsideUnderANameOfItsOwn) {
    const auto enciphered = [](std::string_view json) { return rc4_base64_encrypt(saveKey(), json); };
    const std::string damaged[] = {"",
                                   "abc",
                                   "abcdefgh",
                                   enciphered(R"({"gold":5)"),
                                   enciphered("[1]"),
                                   enciphered("{}junk"),
                                   enciphered({"\0{}", 3}),
                                   enciphered(std::string(9999, '['))};
    for (const std::string& bytes : damaged) {
        restart();
        writeFile(savePath(), bytes);
        EXPECT_EQ(player().gold, 3000);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("ZUD_Default.bin")));
        log.errors.clear();
    }
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "saves")) {
        if (entry.path().string().starts_with(savePath() + ".damaged"))
            kept.push_back(*readFile(entry.path()));
    }
    EXPECT_THAT(kept, UnorderedElementsAreArray(damaged));
}

TEST_F(SaveStore, AFullDiskKeepsTheOldFileAndIsReported) {
    player().saveProfile();
    const std::string before = savedJson();
    log.debugLines.clear();

    {
        const FullDisk disk;
        player().gold = 1;
        player().saveProfile();
    }

    EXPECT_EQ(savedJson(), before);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("ZUD_Default.bin")));
    EXPECT_THAT(log.debugLines, Not(Contains(StartsWith("save "))));
    EXPECT_FALSE(std::filesystem::exists(savePath() + ".tmp"));
}

TEST_F(SaveStore, AKillAtAnyMomentOfAFlushLeavesTheOldSaveOrTheNew) {
    std::set<std::string> outcomes;
    for (int stops = 0;; ++stops) {
        store().saveString("state", "old");
        store().flush();
        store().saveString("state", "new");
        const Fate fate = killAfter(stops, [] { ZelUserDefault::shared()->flush(); });
        if (fate == Fate::Untraceable) GTEST_SKIP() << "this system does not let a process be traced";
        if (fate == Fate::Finished) break;
        ASSERT_EQ(fate, Fate::Killed);
        restart();
        outcomes.insert(store().loadString("state"));
        EXPECT_THAT(readFile(savePath() + ".bac"),
                    Optional(AnyOf(EndsWith(R"("old"})"), EndsWith(R"("new"})"))));
    }
    EXPECT_THAT(outcomes, ElementsAre("new", "old"));
    EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
