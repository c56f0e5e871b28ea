/*
 * Checks that the record of bought packs outlives a lost save, a record that cannot be read and
 * one that is cut short. Each test buys through the store's message, spoils the record, starts the
 * game again to see what the player is told, and at last restores the packs into a new game. The
 * record and the save are separate files, so the save can be removed alone.
 */
#include <filesystem>

#include "desktop/java/SandboxStore.h"
#include "shop/Products.h"
#include "tests/support/GameTest.h"
#include "tests/support/Mishaps.h"

using namespace testing;

namespace {

constexpr int kPack = 10;
constexpr int kOtherPack = 11;

/// The desktop's record of the packs bought, which Restore purchases reads.
class SandboxRecord : public GameTest {
protected:
    static std::string recordPath() { return director().files().writablePath("UserDefaults.xml"); }
    static bool owns(int pack) { return findProduct(pack)->isOwnedBy(player()); }

    void buy(int pack) {
        // The offer only opens a message; the tap on its button makes the purchase.
        SandboxStore::offer(pack);
        game.tap("message_ok");
    }

    /// Starts again, and waits for a message about the record if there is one.
    bool startTellsOfTheRecord() {
        game.restart();
        game.wait(1);
        return seesText("record of the packs bought");
    }

    /// Loses the save, begins a new game and restores the packs on the record.
    void restoreIntoANewGame() {
        // Both the save and its .bac copy go, so that neither can bring the pack back and only the
        // record can.
        for (const char* file : {"ZUD_Default.bin", "ZUD_Default.bin.bac"})
            std::filesystem::remove(director().files().writablePath(file));
        beginGame();
        ASSERT_FALSE(owns(kPack));
        SandboxStore::restorePacks();
        game.waitForButton("message_ok");
    }
};

TEST_F(SandboxRecord, APackOnARecordThatCannotBeReadIsKeptAndRestoredOnceItCanBe) {
    beginGame();
    buy(kPack);
    const auto bought = readFileIfReadable(recordPath());
    {
        // The file is unreadable until the end of this block; the checks after it need it readable
        // again.
        const UnreadableFile unreadable(recordPath());
        EXPECT_TRUE(startTellsOfTheRecord());
        EXPECT_TRUE(seesText("UserDefaults.xml in the save folder, cannot be read (Permission denied)"));
        game.tap("message_ok");
        // Writing the record now would replace the unread pack 10 with pack 11 alone. So the
        // player is warned, the file is left as it was, and the later restore finds one pack.
        SandboxStore::offer(kOtherPack);
        EXPECT_TRUE(seesText("Restore purchases will not find it"));
        game.tap("message_ok");
        EXPECT_THAT(takeErrors(),
                    ElementsAre(HasSubstr("cannot read " + recordPath() + ": Permission denied"),
                                HasSubstr(recordPath() + " is not written")));
    }
    EXPECT_EQ(readFileIfReadable(recordPath()), bought);

    restoreIntoANewGame();
    EXPECT_TRUE(seesText("Packs restored: 1"));
    EXPECT_TRUE(owns(kPack));
}

TEST_F(SandboxRecord, ADamagedRecordIsToldUntilTheMessageIsClosedAndItsWholePacksAreRestored) {
    beginGame();
    buy(kPack);
    buy(kOtherPack);
    std::string record = readFileIfReadable(recordPath()).value();
    // Cuts the text inside the entry of pack 11 and leaves that of pack 10 whole. If the name were
    // not found, resize would throw and the test would fail.
    record.resize(record.find("sandbox_pack_11"));
    replaceFile(recordPath(), record);

    EXPECT_TRUE(startTellsOfTheRecord());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(recordPath() + " is damaged")));
    EXPECT_EQ(readFileIfReadable(recordPath() + ".damaged"), record);
    // The message was not closed at the last start, so it has to come again; only the tap below
    // puts an end to it.
    EXPECT_TRUE(startTellsOfTheRecord()) << "at the start after one that was cut short";
    EXPECT_TRUE(seesText("was damaged. What it held is kept in the save folder"));
    game.tap("message_ok");
    EXPECT_FALSE(startTellsOfTheRecord()) << "once the message is closed";

    restoreIntoANewGame();
    EXPECT_TRUE(seesText("Packs restored: 1"));
    EXPECT_TRUE(owns(kPack));
}

}  // namespace
