// What the Java side grants while the save file is not written is kept, and reaches the game once.

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "core/Cipher.h"
#include "core/GrantLedger.h"
#include "event/EventLayer.h"
#include "month/StateLayer.h"
#include "month/WeekRules.h"
#include "shop/Purchases.h"
#include "shop/store/MainStore.h"
#include "tests/support/GameTest.h"
#include "tests/support/Mishaps.h"
#include "widgets/PopUp.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr int kMillionCoins = 7;  ///< The product that pays a million coins.
constexpr int kMillion = 1'000'000;
constexpr int kPackA = 17;  ///< A pack, which the save marks as "packa".
constexpr int kGiftCoins = 5000;
constexpr int kSavedGold = 4700;
constexpr int kCopiedGold = 3700;

/// The game on a save folder whose files the test damages, holds unreadable or puts back as they were.
class KeptGrants : public GameTest {
protected:
    std::string copyPath() const { return savePath().string() + ".bac"; }
    std::string recordPath() const { return savePath().string() + ".grants"; }

    /// A save of 4,700 coins, beside a copy of 3,700 that an earlier save left.
    void saveBesideAnOlderCopy() {
        fs::remove_all(saveFolder());
        game.prepareSave([](Player& profile) { profile.gold = kCopiedGold; });
        const auto older = readFileIfReadable(copyPath());
        game.prepareSave([](Player& profile) { profile.gold = kSavedGold; });
        replaceFile(copyPath(), older.value());
    }

    /// A save of 4,700 coins, and a record of a million coins paid for and a gift code, in that order, that
    /// arrived while the save could not be read.
    void recordAMillionAndAGiftBesideASave() {
        game.prepareSave([](Player& profile) { profile.gold = kSavedGold; });
        {
            const UnreadableFile unreadable(savePath());
            restartOnTheTitle();
            game.tap(kGotItButton);
            game.pay(kMillionCoins);
            game.redeem(kGiftCoins);
        }
    }

    static int savedGold() { return saved().findInt("gold").value_or(-1); }

    /// Every file of the save folder, by name, with its bytes.
    std::map<fs::path, std::string> filesOfTheSave() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::directory_iterator(saveFolder()))
            files[entry.path()] = readFileIfReadable(entry.path()).value();
        return files;
    }

    void putBack(const std::map<fs::path, std::string>& files) const {
        fs::remove_all(saveFolder());
        for (const auto& [file, bytes] : files) replaceFile(file, bytes);
    }

    /// Starts the game on the files as they are, and kills it after `stops` system calls of its way with the
    /// recorded grants.
    Fate killWhileTheStartAppliesTheRecord(int stops) {
        const auto record = readFileIfReadable(recordPath());
        fs::remove(recordPath());
        restartOnTheTitle();
        if (record) replaceFile(recordPath(), *record);
        GrantLedger::reset();
        return killAfter(stops, [] { Purchases::applyRecorded(); });
    }

    /// The game and its save hold `gold` coins, and the record has let go of the grants that brought them.
    void expectHeldOnceAndLetGo(int gold) {
        EXPECT_EQ(player().gold, gold);
        EXPECT_EQ(savedGold(), gold);
        EXPECT_FALSE(fs::exists(recordPath()));
    }

    /// A start after a kill, at any step of the start too, has the million coins exactly once if they were
    /// written anywhere, and lets the record go.
    void expectOnceAtTheNextStart(int gold) {
        restartOnTheTitle();
        expectHeldOnceAndLetGo(gold);
    }
};

TEST_F(KeptGrants, APurchaseWhileARestoreCannotBeNotedReachesTheNextStartBesideTheRestoredCopy) {
    saveBesideAnOlderCopy();
    replaceFile(savePath(), "damaged by hand");
    const auto seen = withFaults({{Fault::Call::Open, savePath().string() + ".notice.tmp", EIO, 1}}, [this] {
        restartOnTheTitle();
        const std::string heading = noticeHeading();
        game.pay(kMillionCoins);
        return fmt::format("{}; {} coins; the save {}", heading, player().gold,
                           readFileIfReadable(savePath()) == "damaged by hand" ? "held" : "written");
    });
    if (!seen) GTEST_SKIP() << "this system does not let a process be traced";
    EXPECT_EQ(*seen, "Save restored; 1003700 coins; the save held");

    restartOnTheTitle();
    EXPECT_EQ(noticeHeading(), "Save restored");
    expectHeldOnceAndLetGo(kCopiedGold + kMillion);
    game.tap(kGotItButton);
    restartOnTheTitle();
    EXPECT_EQ(player().gold, kCopiedGold + kMillion);
    EXPECT_THAT(takeErrors(), Each(HasSubstr("is damaged")));
}

TEST_F(KeptGrants, WhatArrivesWhileASaveCannotBeReadReachesTheNextStartThatCanReadIt) {
    struct Case {
        const char* name;
        std::function<void(Driver&)> grant;
        int coins;
        const char* pack = nullptr;
    };
    const Case cases[] = {
        {"a purchase", [](Driver& game) { game.pay(kMillionCoins); }, kMillion},
        {"a restore", [](Driver& game) { game.restore(kPackA); }, 0, "packa"},
        {"a gift code", [](Driver& game) { game.redeem(kGiftCoins); }, kGiftCoins},
    };
    for (const auto& [name, grant, coins, pack] : cases) {
        SCOPED_TRACE(name);
        saveBesideAnOlderCopy();
        {
            const UnreadableFile unreadable(savePath());
            restartOnTheTitle();
            ASSERT_EQ(noticeHeading(), "Cannot read save");
            game.tap(kGotItButton);
            grant(game);
            EXPECT_EQ(player().gold, kCopiedGold + coins);
            EXPECT_FALSE(seesText("Not kept"));
        }
        EXPECT_EQ(savedGold(), kSavedGold);
        for (int start = 0; start < 2; ++start) {
            restartOnTheTitle();
            EXPECT_EQ(noticeHeading(), "");
            expectHeldOnceAndLetGo(kSavedGold + coins);
            if (pack) {
                EXPECT_EQ(saved().findInt(pack), 1);
            }
        }
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("cannot read " + savePath().string())));
    }
}

TEST_F(KeptGrants, AKillAtAnyStepOfAPurchaseOrOfTheNextStartGrantsItOnceIfItWasWritten) {
    game.prepareSave([](Player& profile) { profile.gold = kSavedGold; });
    const auto before = filesOfTheSave();
    std::set<std::pair<bool, bool>> startsTried;
    for (int stops = 0;; ++stops) {
        putBack(before);
        restartOnTheTitle();
        const Fate fate = killAfter(stops, [this] { game.pay(kMillionCoins); });
        if (fate == Fate::Untraceable) GTEST_SKIP() << "this system does not let a process be traced";
        SCOPED_TRACE(fmt::format("killed at stop {} of the purchase", stops));
        const bool recorded = fs::exists(recordPath());
        const bool saved = savedGold() != kSavedGold;
        const int gold = recorded || saved ? kSavedGold + kMillion : kSavedGold;
        // Each way that a purchase can be left is also killed at every step of the next start.
        if (recorded && startsTried.insert({recorded, saved}).second) {
            const auto left = filesOfTheSave();
            for (int startStops = 0;; ++startStops) {
                SCOPED_TRACE(fmt::format("and at stop {} of the next start", startStops));
                putBack(left);
                const Fate start = killWhileTheStartAppliesTheRecord(startStops);
                expectOnceAtTheNextStart(gold);
                if (start == Fate::Finished) break;
                ASSERT_EQ(start, Fate::Killed);
            }
            putBack(left);
        }
        expectOnceAtTheNextStart(gold);
        if (fate == Fate::Finished) break;
        ASSERT_EQ(fate, Fate::Killed);
    }
    EXPECT_THAT(startsTried, ElementsAre(std::pair(true, false), std::pair(true, true)));
}

// Any step of writing what has arrived may fail, with any error that fits it: the record, the save or the
// copy may not take its place, or take it with the sync of the folder after it failing. What the disk then
// holds decides: the grant reaches every later start once, or it is told as not kept and reaches none.
TEST_F(KeptGrants, AFailureAtAnyStepOfWritingAGrantLeavesItOnceOrToldAsNotKept) {
    const struct {
        const char* name;
        std::function<void(Driver&)> give;
        int Player::*worth;
        int given;
    } grants[] = {
        {"a purchase", [](Driver& game) { game.pay(kMillionCoins); }, &Player::gold, kMillion},
        {"a restore", [](Driver& game) { game.restore(kPackA); }, &Player::packa, 1},
        {"a gift code", [](Driver& game) { game.redeem(kGiftCoins); }, &Player::gold, kGiftCoins},
    };
    using enum Fault::Call;
    constexpr const char* kCallNames[] = {"an open", "a read", "a write", "a sync", "a rename"};
    /// The faults of a case, each on a file beside the save, named after the save's name, or on the folder.
    struct Case {
        std::vector<std::tuple<Fault::Call, std::string, int>> faults;
        int after = 0;  ///< For the folder: how many of its opens or syncs go well first.
        bool lost = false;
    };
    std::vector<Case> cases;
    for (const std::string file : {".grants", "", ".bac"}) {
        const std::pair<Fault::Call, std::string> calls[] = {
            {Open, file + ".tmp"}, {Write, file + ".tmp"}, {Sync, file + ".tmp"}, {Rename, file}};
        for (const auto& [call, name] : calls) {
            const bool byFile = call == Write || call == Sync;
            for (const int error : {byFile ? EIO : EACCES, byFile ? ENOSPC : EIO, EDQUOT})
                cases.push_back({{{call, name, error}}});
        }
    }
    // In turn the folder's sync after the record, after the save and after its copy.
    for (int after = 0; after < 3; ++after) {
        for (const int error : {EACCES, EIO}) cases.push_back({{{Open, "/", error}}, after});
        for (const int error : {EIO, ENOSPC, EDQUOT}) cases.push_back({{{Sync, "/", error}}, after});
    }
    cases.push_back({{{Write, ".grants.tmp", ENOSPC}, {Write, ".tmp", ENOSPC}}, 0, true});
    game.prepareSave([](Player& profile) { profile.gold = kSavedGold; });
    const auto before = filesOfTheSave();
    for (const auto& [name, give, worth, given] : grants) {
        const int had = player().*worth;
        for (const auto& [calls, after, lost] : cases) {
            std::vector<Fault> faults;
            std::string trace = name;
            for (const auto& [call, file, error] : calls) {
                const fs::path faulted = file == "/" ? saveFolder() : fs::path(savePath().string() + file);
                faults.push_back({call, faulted, error, 1, after});
                trace += fmt::format(", {} on {} failing with {}", kCallNames[static_cast<int>(call)],
                                     faulted.filename().string(), std::strerror(error));
            }
            SCOPED_TRACE(trace + fmt::format(" after {} that did not", after));
            putBack(before);
            restartOnTheTitle();
            const auto seen = withFaults(faults, [&] {
                give(game);
                return fmt::format("{}{}", player().*worth, seesText("Not kept") ? ", not kept" : "");
            });
            if (!seen) GTEST_SKIP() << "this system does not let a process be traced";
            EXPECT_EQ(*seen, fmt::format("{}{}", had + given, lost ? ", not kept" : ""));
            for (int start = 0; start < 2; ++start) {
                restartOnTheTitle();
                EXPECT_EQ(player().*worth, lost ? had : had + given) << "at start " << start;
                EXPECT_FALSE(fs::exists(recordPath()));
            }
            takeErrors();
        }
    }
}

// A folder that may be written but not listed cannot be opened to be synced: each purchase is kept all the
// same, and once.
TEST_F(KeptGrants, InAFolderThatCannotBeListedEachPurchaseIsKeptOnce) {
    constexpr int kPurchases = 3;
    game.prepareSave([](Player& profile) { profile.gold = kSavedGold; });
    {
        const Permissions writeOnly(saveFolder(), fs::perms::owner_write | fs::perms::owner_exec);
        for (int purchase = 0; purchase < kPurchases; ++purchase) {
            restartOnTheTitle();
            game.pay(kMillionCoins);
            EXPECT_FALSE(seesText("Not kept"));
            EXPECT_EQ(noticeHeading(), "");
        }
        EXPECT_EQ(player().gold, kSavedGold + kPurchases * kMillion);
    }
    EXPECT_THAT(takeErrors(),
                Each(HasSubstr("is written, but its folder cannot be synced: Permission denied")));
    for (int start = 0; start < 2; ++start) expectOnceAtTheNextStart(kSavedGold + kPurchases * kMillion);
}

// In a month, or in a scene on the hub, the save keeps the game as it was at its start, and a purchase
// reaches it at once: a kill at any step leaves that start, with the purchase once if it was written
// anywhere, however the next start ends.
TEST_F(KeptGrants, AKillAtAnyStepOfAPurchaseInAMonthOrASceneLeavesItsStartWithThePurchaseOnce) {
    constexpr int kFeastDay = 511;  ///< The scene of an arrival in the second month.
    const struct {
        const char* name;
        int month;
        std::function<void()> reach;
    } cases[] = {
        {"a month's third week", 1,
         [this] {
             using namespace Activity;
             Flight(game, {.plans = {{1, {{Bakery, Bakery, Bakery, Bakery}}}}}).flyUntil([] {
                 return player().weeks == 3;
             });
         }},
        {"the feast day's scene", 2,
         [this] {
             game.waitUntil([] { return Driver::frontEvent() && Driver::frontEvent()->eventID == kFeastDay; },
                            "the feast day");
         }},
    };
    for (const auto& [name, month, reach] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(saveFolder());
        game.continueWith([month](Player& profile) {
            profile.gold = kSavedGold;
            profile.months = month;
        });
        game.waitForScreen("MainLayer");
        reach();
        const auto before = filesOfTheSave();
        for (int stops = 0;; ++stops) {
            putBack(before);
            const Fate fate = killAfter(stops, [this] { game.pay(kMillionCoins); });
            if (fate == Fate::Untraceable) GTEST_SKIP() << "this system does not let a process be traced";
            SCOPED_TRACE(fmt::format("killed at stop {} of the purchase", stops));
            const bool written = fs::exists(recordPath()) || savedGold() != kSavedGold;
            const int gold = written ? kSavedGold + kMillion : kSavedGold;
            // The next start runs in a copy of this process, which stays where it was for the next stop.
            const auto next = withFaults({}, [this] {
                restartOnTheTitle();
                const ZelUserDefault file = saved();
                const bool feasted = std::ranges::count(file.findVectorString("eventArray").value(),
                                                        std::to_string(kFeastDay));
                return fmt::format("gold {}; on file gold {}, week {}{}; record {}", player().gold,
                                   savedGold(), file.findInt("weeks").value_or(-1),
                                   feasted ? ", feasted" : "", fs::exists(recordPath()) ? "kept" : "gone");
            });
            ASSERT_TRUE(next);
            EXPECT_EQ(*next, fmt::format("gold {0}; on file gold {0}, week 1; record gone", gold));
            if (fate == Fate::Finished) break;
            ASSERT_EQ(fate, Fate::Killed);
        }
    }
}

TEST_F(KeptGrants, ADamagedRecordIsToldUntilClosedKeptAsideAndGrantsAreKeptAgain) {
    game.prepareSave([](Player& profile) { profile.gold = kSavedGold; });
    replaceFile(recordPath(), "damaged by hand");
    for (int start = 0; start < 2; ++start) {
        restartOnTheTitle();
        EXPECT_EQ(player().gold, kSavedGold);
        EXPECT_TRUE(seesText("Record damaged"));
        EXPECT_TRUE(seesText("as ZUD_Default.bin.grants.damaged"));
        EXPECT_EQ(readFileIfReadable(recordPath()), "damaged by hand")
            << "it stays until the notice is closed";
    }
    EXPECT_EQ(readFileIfReadable(recordPath() + ".damaged"), "damaged by hand");
    EXPECT_THAT(takeErrors(),
                Each(EndsWith(".grants is damaged; it is kept as ZUD_Default.bin.grants.damaged")));
    game.tap(kGotItButton);
    EXPECT_FALSE(fs::exists(recordPath()));
    restartOnTheTitle();
    EXPECT_FALSE(seesText("Record damaged"));
    EXPECT_THAT(takeErrors(), IsEmpty());

    {
        const UnreadableFile unreadable(savePath());
        restartOnTheTitle();
        game.pay(kMillionCoins);
    }
    restartOnTheTitle();
    EXPECT_EQ(player().gold, kSavedGold + kMillion);
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("cannot read " + savePath().string())));
}

// Nothing is recorded over a damaged record while it stays in its place, and the shop says why, in the
// words of the log.
TEST_F(KeptGrants, ADamagedRecordStartsNoPurchaseAndSaysWhatIsWrong) {
    const std::pair<bool, const char*> cases[] = {
        {true, "(it is damaged, and is kept as it is until you close the notice of it)"},
        {false, "(it is damaged, and cannot be set aside)"},
    };
    for (const auto& [canBeSetAside, reason] : cases) {
        SCOPED_TRACE(reason);
        fs::remove_all(saveFolder());
        game.prepareSave([](Player& profile) { profile.gold = kSavedGold; });
        replaceFile(recordPath(), "damaged by hand");
        {
            std::optional<ReadOnlyFolder> readOnly;
            if (!canBeSetAside) readOnly.emplace(saveFolder());
            restartOnTheTitle();
        }
        takeErrors();
        EXPECT_FALSE(Purchases::mayStart());
        EXPECT_THAT(takeErrors(), ElementsAre(EndsWith(reason)));
        EXPECT_EQ(readFileIfReadable(recordPath()), "damaged by hand");
    }
}

// Each entry of the record has a check of its own: one that damage has changed, though it still parses, is
// told and kept aside with the record, and the whole ones still arrive once.
TEST_F(KeptGrants, AnEntryOfTheRecordThatDoesNotMatchItsCheckIsToldAndTheOthersArriveOnce) {
    recordAMillionAndAGiftBesideASave();
    takeErrors();
    const std::string before = *readFileIfReadable(savePath());
    // One bit turns the product paid for from 7 into 5.
    std::string record = *rc4_base64_decrypt(saveKey(), *readFileIfReadable(recordPath()));
    const std::string paidFor = fmt::format(R"("product":{})", kMillionCoins);
    ASSERT_NE(record.find(paidFor), std::string::npos);
    record[record.find(paidFor) + paidFor.size() - 1] ^= 2;
    const std::string damaged = rc4_base64_encrypt(saveKey(), record);
    replaceFile(recordPath(), damaged);
    for (int start = 0; start < 2; ++start) {
        restartOnTheTitle();
        EXPECT_TRUE(seesText("Record damaged"));
        EXPECT_EQ(player().gold, kSavedGold + kGiftCoins);
        EXPECT_EQ(savedGold(), kSavedGold + kGiftCoins);
    }
    {
        // Closed in a run that cannot write the save, the notice lets go only of the damaged entry.
        replaceFile(savePath(), before);
        const UnreadableFile unreadable(savePath());
        restartOnTheTitle();
        EXPECT_TRUE(seesText("Record damaged"));
        while (seesText("Record damaged") || !noticeHeading().empty()) game.tap(kGotItButton);
    }
    EXPECT_EQ(readFileIfReadable(recordPath() + ".damaged"), damaged);
    EXPECT_THAT(takeErrors(), Each(AnyOf(StartsWith("entry 0 of"), HasSubstr("is damaged; it is kept as"),
                                         StartsWith("cannot read " + savePath().string()))));
    for (int start = 0; start < 2; ++start) {
        expectOnceAtTheNextStart(kSavedGold + kGiftCoins);
        EXPECT_FALSE(seesText("Record damaged"));
    }
}

/// The record's text, changed by `change` and enciphered again.
std::string withText(const std::string& record, const std::function<void(std::string&)>& change) {
    std::string text = *rc4_base64_decrypt(saveKey(), record);
    change(text);
    return rc4_base64_encrypt(saveKey(), text);
}

/// Turns one bit of the last character of the first `found` in `text`.
void turnBitAt(std::string& text, std::string_view found) {
    ASSERT_NE(text.find(found), std::string::npos) << found;
    text[text.find(found) + found.size() - 1] ^= 1;
}

// The list around the entries, or a line of their cipher, may be damaged where no entry is: the entries
// that lie whole elsewhere still arrive, once.
TEST_F(KeptGrants, DamageBesideTheEntriesOfTheRecordLeavesTheWholeOnesToArriveOnce) {
    recordAMillionAndAGiftBesideASave();
    const auto files = filesOfTheSave();
    const std::string record = files.at(recordPath());
    struct Case {
        const char* where;
        std::string damaged;
        int arrives;
    };
    const Case cases[] = {
        {"the name of the list", withText(record, [](std::string& text) { turnBitAt(text, "{\"g"); }),
         kMillion + kGiftCoins},
        {"between the entries", withText(record, [](std::string& text) { turnBitAt(text, "},"); }),
         kMillion + kGiftCoins},
        // The first line of the cipher holds the start of the first entry, the million, alone.
        {"a character of the first line",
         [&record] {
             std::string damaged = record;
             damaged[1] ^= '\x80';
             return damaged;
         }(),
         kGiftCoins},
    };
    for (const auto& [where, damaged, arrives] : cases) {
        putBack(files);
        replaceFile(recordPath(), damaged);
        for (int start = 0; start < 2; ++start) {
            restartOnTheTitle();
            EXPECT_TRUE(seesText("Record damaged")) << where;
            EXPECT_EQ(player().gold, kSavedGold + arrives) << where;
            EXPECT_EQ(savedGold(), kSavedGold + arrives) << where;
        }
        EXPECT_EQ(readFileIfReadable(recordPath() + ".damaged"), damaged) << where;
    }
    takeErrors();
}

// A kill while a file is replaced or a damaged one kept leaves a draft, which the next start removes, but for
// a whole draft of the save while the save is not whole: play goes on from it.
TEST_F(KeptGrants, AStartRemovesTheDraftsThatAKillLeftButOneItGoesOnFrom) {
    const std::string drafts[] = {
        ".grants.tmp", ".notice.tmp", ".bac.tmp", ".damaged.tmp", ".bac.damaged.tmp", ".grants.damaged2.tmp",
    };
    const std::string settings = (saveFolder() / "UserDefaults.xml").string();
    const std::string others[] = {settings + ".tmp", settings + ".new", settings + ".damaged.tmp"};
    const std::string theirs = savePath().string() + ".tmp.theirs";
    for (const bool saveIsWhole : {true, false}) {
        SCOPED_TRACE(saveIsWhole ? "beside a whole save" : "beside a damaged save");
        fs::remove_all(saveFolder());
        game.prepareSave([](Player& profile) { profile.gold = kSavedGold; });
        replaceFile(recordPath() + ".damaged", "kept earlier");
        for (const std::string& draft : drafts) replaceFile(savePath().string() + draft, "left by a kill");
        for (const std::string& draft : others) replaceFile(draft, "left by a kill");
        replaceFile(theirs, "theirs");
        if (!saveIsWhole) replaceFile(savePath(), "damaged by hand");
        replaceFile(savePath().string() + ".tmp", rc4_base64_encrypt(saveKey(), R"({"gold":6000})"));
        restartOnTheTitle();
        EXPECT_EQ(player().gold, saveIsWhole ? kSavedGold : 6000);
        std::set<std::string> left;
        for (const auto& entry : fs::directory_iterator(saveFolder())) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".tmp") || name.ends_with(".new")) left.insert(name);
        }
        EXPECT_THAT(left, IsEmpty());
        EXPECT_EQ(readFileIfReadable(theirs), "theirs");
        takeErrors();
    }
}

// A record that cannot be read may hold grants that no save holds yet, and ids that a save holds: it is not
// written over, and the saves meanwhile keep the ids, so that each grant reaches the game once.
TEST_F(KeptGrants, ARecordThatCannotBeReadIsNeitherWrittenOverNorForgottenBySaves) {
    constexpr int kApplied = 5000;  ///< A gift code that the save holds already.
    constexpr int kWaiting = 1000;  ///< One that it does not hold yet.
    game.prepareSave([](Player& profile) { profile.gold = kSavedGold + kApplied; });
    {
        ZelUserDefault file = saved();
        file.saveVectorString("grantIds", {"applied"});
        ASSERT_TRUE(file.flush());
    }
    replaceFile(recordPath(),
                rc4_base64_encrypt(saveKey(), R"({"grants":[)"
                                              R"({"id":"applied","kind":"redeemed","coins":5000},)"
                                              R"({"id":"waiting","kind":"redeemed","coins":1000}]})"));
    const auto paid = withFaults({{Fault::Call::Open, recordPath(), EACCES}}, [this] {
        restartOnTheTitle();
        game.pay(kMillionCoins);
        return fmt::format("{} saved; {}", savedGold(), takeErrors().at(0));
    });
    if (!paid) GTEST_SKIP() << "this system does not let a process be traced";
    EXPECT_EQ(*paid, fmt::format("{} saved; cannot read {}: Permission denied; the grants in it wait for a "
                                 "start that can read it",
                                 kSavedGold + kApplied + kMillion, recordPath()));
    restartOnTheTitle();
    expectHeldOnceAndLetGo(kSavedGold + kApplied + kMillion + kWaiting);
}

// Closing the notice of a damaged record lets it go only where its bytes are kept under a name of their own.
TEST_F(KeptGrants, ADamagedRecordThatCouldNotBeSetAsideOutlivesItsNotice) {
    game.prepareSave([](Player& profile) { profile.gold = kSavedGold; });
    replaceFile(recordPath(), "damaged by hand");
    {
        const ReadOnlyFolder readOnly(saveFolder());
        restartOnTheTitle();
    }
    // A save in the read-only folder failed too, and is told first.
    ASSERT_EQ(noticeHeading(), "Not saving");
    game.tap(kGotItButton);
    ASSERT_TRUE(seesText("Record damaged"));
    game.tap(kGotItButton);
    EXPECT_FALSE(seesText("Record damaged"));
    EXPECT_EQ(readFileIfReadable(recordPath()), "damaged by hand");
    restartOnTheTitle();
    EXPECT_TRUE(seesText("Record damaged"));
    EXPECT_EQ(readFileIfReadable(recordPath() + ".damaged"), "damaged by hand");
    takeErrors();
}

// Any file beside the save may be a pipe, which would wait for ever for the other end, or a link, which
// would carry the write of a draft to another file. The game goes on, and what is bought is kept once.
TEST_F(KeptGrants, APipeOrALinkBesideTheSaveNeitherHoldsTheGameNorCarriesAWriteElsewhere) {
    enum class Put { Pipe, Link };
    const std::pair<const char*, Put> cases[] = {
        {"", Put::Pipe},     {".notice", Put::Pipe},  {".grants", Put::Pipe},     {".tmp", Put::Pipe},
        {".tmp", Put::Link}, {".bac.tmp", Put::Link}, {".grants.tmp", Put::Link},
    };
    for (const auto& [suffix, put] : cases) {
        SCOPED_TRACE(fmt::format("{} as a {}", suffix, put == Put::Pipe ? "pipe" : "link"));
        const fs::path file = savePath().string() + suffix;
        const fs::path elsewhere = saveFolder() / "someone else's";
        fs::remove_all(saveFolder());
        game.prepareSave([](Player& profile) { profile.gold = kSavedGold; });
        replaceFile(elsewhere, "theirs");
        fs::remove(file);
        if (put == Put::Pipe) {
            ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
        } else {
            fs::create_symlink(elsewhere.filename(), file);
        }
        restartOnTheTitle();
        game.pay(kMillionCoins);
        restartOnTheTitle();
        EXPECT_EQ(player().gold, kSavedGold + kMillion);
        EXPECT_EQ(readFileIfReadable(elsewhere), "theirs");
        EXPECT_THAT(takeErrors(), Each(HasSubstr(file.filename().string())));
    }
}

/// What a file beside the save is, in words that tell an endless device from a plain file's size.
std::string whatIs(const fs::path& file) {
    const fs::file_status status = fs::symlink_status(file);
    if (fs::is_symlink(status)) return "a link to " + fs::read_symlink(file).string();
    if (!fs::is_regular_file(status)) return fs::exists(status) ? "something else" : "nothing";
    return fmt::format("a file of {} bytes", fs::file_size(file));
}

// A file beside the save that never ends, or that is far larger than any the game writes, is damage: it is
// read no further than that, the game starts, and it is told and kept as other damage is, by moving it, as
// a copy of it would take all memory. Where the save is missing, its copy and its draft are read in its
// place.
TEST_F(KeptGrants, AFileBesideTheSaveThatNeverEndsOrIsFarTooLargeIsDamageAndTheGameStarts) {
    struct Case {
        const char* name;
        bool saveMissing;
        const char* keptAs;  ///< Nothing where the game lets it go, as it does a damaged draft or note.
        const char* told;    ///< What the title says of it, if anything.
    };
    const Case cases[] = {
        {"ZUD_Default.bin", false, "ZUD_Default.bin.damaged", "Save restored"},
        {"ZUD_Default.bin.bac", true, "ZUD_Default.bin.bac.damaged", "Save lost"},
        {"ZUD_Default.bin.tmp", true, nullptr, "Save restored"},
        {"ZUD_Default.bin.notice", false, nullptr, nullptr},
        {"ZUD_Default.bin.grants", false, "ZUD_Default.bin.grants.damaged", "Record damaged"},
        {"UserDefaults.xml", false, "UserDefaults.xml.damaged", nullptr},
    };
    constexpr std::uintmax_t kSparseSize = std::uintmax_t{4} << 30;
    const std::pair<const char*, void (*)(const fs::path&)> endless[] = {
        {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a sparse file of 4 GiB",
         [](const fs::path& file) {
             replaceFile(file, "");
             fs::resize_file(file, kSparseSize);
         }},
    };
    for (const auto& [name, saveMissing, keptAs, told] : cases) {
        for (const auto& [kind, make] : endless) {
            SCOPED_TRACE(fmt::format("{} as {}", name, kind));
            const fs::path file = saveFolder() / name;
            fs::remove_all(saveFolder());
            game.prepareSave([](Player& profile) { profile.gold = kSavedGold; });
            if (saveMissing) fs::remove(savePath());
            fs::remove(file);
            make(file);
            const std::string was = whatIs(file);
            restartOnTheTitle();
            EXPECT_TRUE(!told || seesText(told));
            EXPECT_NE(whatIs(file), was);
            EXPECT_EQ(keptAs ? whatIs(saveFolder() / keptAs) : was, was);
            EXPECT_THAT(takeErrors(), Each(HasSubstr(name)));
        }
    }
}

// A record changed by hand grants only what could have arrived; the rest is logged and left out.
TEST_F(KeptGrants, EntriesThatCouldNotHaveArrivedAreLeftOut) {
    game.prepareSave([](Player& profile) { profile.gold = kSavedGold; });
    // Only the first, a gift code of `kGiftCoins`, could have arrived.
    const std::string entries = R"({"grants":[)"
                                R"({"id":"a","kind":"redeemed","coins":5000},)"
                                R"({"id":"b","kind":"redeemed","coins":-100000},)"
                                R"({"id":"c","kind":"paid","product":7,"price":-1},)"
                                R"({"id":"d","kind":"stolen","coins":5000},)"
                                R"({"kind":"redeemed","coins":5000},)"
                                R"("five thousand"]})";
    replaceFile(recordPath(), rc4_base64_encrypt(saveKey(), entries));
    restartOnTheTitle();
    expectHeldOnceAndLetGo(kSavedGold + kGiftCoins);
    const auto leftOut = [](int entry) { return StartsWith(fmt::format("entry {} of ", entry)); };
    EXPECT_THAT(takeErrors(), ElementsAre(leftOut(1), leftOut(2), leftOut(3), leftOut(4), leftOut(5)));
}

/// The same, with a save folder that can hold nothing.
class WithoutAWritableFolder : public KeptGrants {
protected:
    /// Permissions do not stop the superuser, so a file takes the folder's place.
    void blockTheFolder() const {
        fs::remove_all(saveFolder());
        replaceFile(saveFolder(), "in the way");
    }
};

TEST_F(WithoutAWritableFolder, TheShopStartsNoPurchaseAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<engine::Ref<engine::Scene>()> screen;
        std::function<void(Driver&)> start;
        const char* call;
    };
    const Case cases[] = {
        {"a purchase", [] { return MainStore::scene(StoreTab::Coins); },
         [](Driver& game) { game.tap("button_buy.png", 1); }, "c2d_pay"},
        {"a restore", [] { return MainStore::scene(StoreTab::Packs); },
         [](Driver& game) {
             while (!game.tryTap("button_recover.png") && game.frames() < 10'000) {
                 game.drag({320, 300}, {320, 600}, 1);
                 game.wait(1);
             }
         },
         "c2d_restore"},
        // The status board, tapped often enough, asks for a gift code.
        {"a gift code", [] { return StateLayer::scene(); },
         [](Driver& game) {
             for (int tap = 0; tap < 15; ++tap) game.tap("bg_statnew.png");
         },
         "c2d_redeem"},
    };
    for (const auto& [name, screen, start, call] : cases) {
        SCOPED_TRACE(name);
        beginGame();
        show(screen());
        blockTheFolder();
        start(game);
        EXPECT_TRUE(seesText("Cannot buy now"));
        EXPECT_TRUE(seesText("(Not a directory), so a purchase would not be kept"));
        EXPECT_EQ(game.host().java.countCalls(call), 0);
        EXPECT_FALSE(findButton("message_ok"));
        game.tap(kGotItButton);
        EXPECT_FALSE(seesText("Cannot buy now"));

        fs::remove(saveFolder());
        start(game);
        EXPECT_EQ(game.host().java.countCalls(call), 1);
        EXPECT_FALSE(fs::exists(recordPath())) << "asking whether it can be written leaves no record";
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("no purchase is started")));
    }
}

TEST_F(WithoutAWritableFolder, AGrantThatArrivesAnywayIsToldAsNotKept) {
    const std::function<void(Driver&)> grants[] = {
        [](Driver& game) { game.pay(1); },
        [](Driver& game) { game.restore(kPackA); },
        [](Driver& game) { game.redeem(kGiftCoins); },
    };
    for (const auto& grant : grants) {
        game.prepareSave();
        game.waitForScreen("BeginScene");
        blockTheFolder();
        grant(game);
        EXPECT_TRUE(seesText("Not kept"));
        EXPECT_TRUE(seesText("(Not a directory), so what you have just been given lasts only until"));
        game.tap(kGotItButton);
        EXPECT_EQ(noticeHeading(), "Not saving");
        game.tap(kGotItButton);
        fs::remove(saveFolder());
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("cannot write " + savePath().string())));
    }
}

}  // namespace
