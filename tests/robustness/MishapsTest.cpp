// Kills, disks that take nothing, and time servers that cannot be trusted.

#include "RobustnessTest.h"
#include "core/getTimeFromServer.h"
#include "driver/Sight.h"
#include "tests/support/Mishaps.h"
#include "widgets/SaveNoticePopUp.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

class Mishaps : public RobustnessTest {
protected:
    // Grows by one from month to month, also across the turn of a year, which is all that the
    // comparisons need.
    static int monthNumber() { return player().years * kMonthsPerYear + player().months; }

    /// Plays a month that cannot be saved, and sees that this is said once.
    void playUnsaved() {
        // The purchase tries to save in the middle of the month and the month's end tries again,
        // yet a single error is expected. Play itself must go on: the month still advances by one.
        const int month = monthNumber();
        game.pay(1);
        Flight(game).playMonths(1);
        EXPECT_EQ(monthNumber(), month + 1);
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("cannot write " + savePath().string())));
    }

    void expectSavingToResume() {
        Flight(game).playMonths(1);
        EXPECT_EQ(saved().findInt("months"), player().months);
    }

    /// Whatever lies beside the save under a name that begins with the save's and this ending.
    std::vector<std::string> filesNamed(const std::string& ending) const {
        std::vector<std::string> contents;
        for (const auto& entry : fs::directory_iterator(savePath().parent_path())) {
            if (entry.path().string().starts_with(savePath().string() + ending))
                contents.push_back(readFileIfReadable(entry.path()).value_or("unreadable"));
        }
        return contents;
    }
};

TEST_F(Mishaps, AKillAtAnyMomentOfARestoreLeavesThePlayedGameOrTheNoticeOfItsLoss) {
    constexpr std::size_t kBytesLeft = 100;
    for (const bool copyDamaged : {false, true}) {
        SCOPED_TRACE(copyDamaged ? "both damaged" : "the save damaged");
        startFrom(game, "mid-game");
        const int month = monthNumber();
        game.restart();
        const fs::path folder = savePath().parent_path();
        const fs::path copy = savePath().string() + ".bac";
        // The files of the played game, some of them cut short as a failing disk may leave them.
        std::map<fs::path, std::string> files;
        for (const fs::path& file : {savePath(), copy}) files[file] = readFileIfReadable(file).value();
        // Only the first 100 bytes are left, as of a write that broke off. The same text is later
        // expected in the file set aside.
        std::map<fs::path, std::string> damaged{{savePath(), files[savePath()].substr(0, kBytesLeft)}};
        if (copyDamaged) damaged[copy] = files[copy].substr(0, kBytesLeft);

        // Kills the restore one stop later in each round, until a round finishes before its kill;
        // by then every stop has had its turn.
        for (int stops = 0;; ++stops) {
            // Clears what the previous kill left behind, so that each round starts from the same
            // files.
            for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
            for (const auto& [file, bytes] : files)
                replaceFile(file, damaged.contains(file) ? damaged[file] : bytes);
            const Fate fate = killAfter(stops, [] {
                // Forgets the loaded save, so that shared() has to read the files again and the
                // restore happens inside the process that is killed.
                ZelUserDefault::reset();
                ZelUserDefault::shared();
            });
            if (fate == Fate::Untraceable) GTEST_SKIP() << "this system does not let a process be traced";
            if (fate == Fate::Finished) break;
            ASSERT_EQ(fate, Fate::Killed);
            SCOPED_TRACE(fmt::format("killed at stop {}", stops));

            restartOnTheTitle();
            // Whatever the moment of the kill, the damaged save must be set aside once, neither
            // lost nor doubled.
            EXPECT_THAT(filesNamed(".damaged"), ElementsAre(damaged[savePath()]));
            if (copyDamaged) {
                EXPECT_EQ(noticeHeading(), "Save lost");
                EXPECT_THAT(filesNamed(".bac.damaged"), ElementsAre(damaged[copy]));
            } else {
                // Whether the notice still comes up depends on how far the restore had got, so
                // both are accepted here.
                if (!noticeHeading().empty()) game.tap(kGotItButton);
                game.tap("button_continue.png");
                EXPECT_GE(monthNumber(), month);
                EXPECT_EQ(player().name, "Savra");
            }
            takeErrors();
        }
    }
}

TEST_F(Mishaps, AfterAKillTheGameContinuesFromAWholeSave) {
    constexpr int kMostStops = 6000;
    constexpr int kMostStopsInSaves = 100;
    forEachCase(6, [this] {
        startFrom(game, "mid-game");
        const int month = monthNumber();
        // A copy, because the player is replaced when the game restarts.
        const TextDict attributes = player().DataDict;
        game.restart();
        // Has no end of its own: the kill is what stops it, which is why any fate but Killed is a
        // failure below.
        const auto playOn = [this] {
            while (true) monkey.rideAlong(1);
        };
        // The draft beside the save exists while a save is being written, so its presence marks
        // that moment. After the kill a draft left behind tells that the kill struck there.
        const auto isSaving = [draft = savePath().string() + ".tmp"] { return fs::exists(draft); };
        // Saving takes so little of the time that half of the kills are aimed at it.
        const Fate fate = game.dice.below(2) == 0
                              ? killAfter(game.dice.below(kMostStops), playOn)
                              : killAfter(game.dice.between(1, kMostStopsInSaves), playOn, isSaving);
        if (fate == Fate::Untraceable) GTEST_SKIP() << "this system does not let a process be traced";
        EXPECT_EQ(fate, Fate::Killed);
        if (isSaving()) fmt::print("killed while saving\n");

        game.restart();
        game.tap("button_continue.png");
        // The process may have played on and saved later months before it was killed, so the month
        // may be higher but not lower. For the same reason the number of attributes is compared,
        // not their values.
        EXPECT_GE(monthNumber(), month);
        EXPECT_EQ(player().name, "Savra");
        EXPECT_EQ(player().DataDict.size(), attributes.size());
        Flight(game).playMonths(1);
    });
}

TEST_F(Mishaps, OnAFullDiskPlayGoesOnAndTheOldSaveStays) {
    game.continueWith();
    const auto before = readFileIfReadable(savePath());
    {
        // The disk is full for as long as this object lives; the inner block frees it again before
        // saving is expected to resume.
        const FullDisk disk;
        playUnsaved();
    }
    EXPECT_EQ(readFileIfReadable(savePath()), before);
    expectSavingToResume();

    // A successful save lies in between, so the new failure has to be reported again, once.
    const FullDisk fullAgain;
    playUnsaved();
}

// Permissions do not stop the superuser, so a file takes the folder's place.
TEST_F(Mishaps, WithoutAWritableFolderPlayGoesOn) {
    game.continueWith();
    const fs::path folder = savePath().parent_path();
    fs::remove_all(folder);
    replaceFile(folder, "in the way");
    playUnsaved();
    // Leaves neither file nor folder, so the game has to create the folder itself before it can
    // save.
    fs::remove(folder);
    expectSavingToResume();
}

TEST_F(Mishaps, PlayDoesNotWaitForTheTimeServer) {
    game.prepareSave([](Player& profile) { profile.DayRewardTime = 0; });
    // Requests are still recorded but get no answer, so the month must pass without one and the
    // daily reward must stay uncounted.
    game.host().http.server = nullptr;
    Flight(game).playMonths(1);
    EXPECT_THAT(game.host().http.requests, Not(IsEmpty()));
    EXPECT_EQ(player().DayRewardNum, 0);
}

TEST_F(Mishaps, LateAndLyingTimeStampsDoNoHarm) {
    // Small, negative and very large numbers, one too long for 64 bits, and text that is no plain
    // number.
    constexpr const char* kAnswers[] = {"0",          "1",   "-86400", "1700086400",           "1800000000",
                                        "2147483647", "1e9", "<html>", "99999999999999999999", ""};
    forEachCase(3, [&] {
        startFrom(game, "mid-game");
        for (int answers = 0; answers < 100; ++answers) {
            // Asked from here, the answer comes on any screen, as a slow one would.
            game.host().http.answerWith(game.pick(kAnswers));
            getTimeFromServer::getInstance()->requestNetTime();
            // A few inputs between the answers move the game on, so that they arrive on different
            // screens.
            monkey.poke(3);
        }
        monkey.findWayBack();
    });
}

}  // namespace
