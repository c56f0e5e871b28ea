// What the player is told when the save file is damaged or cannot be written.

#include "tests/support/GameTest.h"
#include "tests/support/Mishaps.h"
#include "widgets/SaveNoticePopUp.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

class SaveNotices : public GameTest {
protected:
    fs::path saveFolder() const { return game.options().saveFolder; }
    fs::path savePath() const { return saveFolder() / "ZUD_Default.bin"; }

    /// The heading and the text of the notice in front; empty if none is open.
    static std::vector<std::string> noticeTexts() {
        auto* notice = find<SaveNoticePopUp>();
        std::vector<std::string> texts;
        if (!notice) return texts;
        for (const Label* label : findAllBelow<Label>(*notice)) texts.push_back(label->text());
        return texts;
    }

    template <class T>
    static std::vector<T*> findAllBelow(Node& root) {
        std::vector<T*> found;
        collect(root, found);
        return found;
    }

    /// Taps the sound button of the title, which saves the switch.
    void saveFromTheTitle() { game.tap(GameAudio::isOn() ? "button_sound_1.png" : "button_sound_2.png"); }

    void gotIt() {
        game.tap(kGotItButton);
        EXPECT_FALSE(find<SaveNoticePopUp>());
    }
};

TEST_F(SaveNotices, ADamagedOrMissingSaveIsToldOnTheTitleAndTheGameGoesOnFromItsCopy) {
    struct Case {
        std::function<void()> mishap;
        const char* told;
        int errors;
    };
    const Case cases[] = {
        {[this] { writeFile(savePath(), "damaged by hand"); }, " ZUD_Default.bin.damaged.", 1},
        {[this] { fs::remove(savePath()); }, " is missing, so the game goes on from its copy.", 0},
    };
    for (const Case& test : cases) {
        game.prepareSave([](Player& player) { player.years = 3; });
        test.mishap();
        game.restart();
        game.waitForScreen("BeginScene");
        EXPECT_THAT(noticeTexts(), ElementsAre("Save restored", AllOf(HasSubstr(saveFolder().string()),
                                                                      HasSubstr(test.told))));
        EXPECT_FALSE(findButton("button_continue.png"));
        gotIt();
        game.tap("button_continue.png");
        game.waitForScreen("MainLayer");
        EXPECT_EQ(player().years, 3);
        EXPECT_THAT(takeErrors(), SizeIs(test.errors));
    }
}

TEST_F(SaveNotices, ASaveAndACopyThatAreBothDamagedAreToldAndKept) {
    game.prepareSave();
    writeFile(savePath(), "damaged by hand");
    writeFile(savePath().string() + ".bac", "{");
    game.restart();
    game.waitForScreen("BeginScene");
    EXPECT_THAT(
        noticeTexts(),
        ElementsAre("Save lost", HasSubstr("as ZUD_Default.bin.damaged and ZUD_Default.bin.bac.damaged.")));
    gotIt();
    EXPECT_FALSE(findButton("button_continue.png"));
    EXPECT_TRUE(fs::exists(savePath().string() + ".bac.damaged"));
    EXPECT_THAT(takeErrors(), SizeIs(2));
}

TEST_F(SaveNotices, SavesThatFailAreToldOnceAndSoIsTheirEnd) {
    game.prepareSave();
    game.waitForScreen("BeginScene");
    {
        const FullDisk disk;
        saveFromTheTitle();
        EXPECT_THAT(noticeTexts(), ElementsAre("Not saving", AllOf(HasSubstr(saveFolder().string()),
                                                                   HasSubstr("(File too large)"))));
        gotIt();
        saveFromTheTitle();
        EXPECT_FALSE(find<SaveNoticePopUp>());
    }
    saveFromTheTitle();
    EXPECT_THAT(noticeTexts(), ElementsAre("Saving again", HasSubstr(saveFolder().string())));
    gotIt();
    saveFromTheTitle();
    EXPECT_FALSE(find<SaveNoticePopUp>());
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("cannot write")));
}

TEST_F(SaveNotices, ACopyThatCannotBeWrittenIsToldWithoutSayingThatProgressIsLost) {
    game.prepareSave();
    game.waitForScreen("BeginScene");
    const fs::path copy = savePath().string() + ".bac";
    fs::remove(copy);
    fs::create_directories(copy / "in the way");
    saveFromTheTitle();
    EXPECT_THAT(noticeTexts(), ElementsAre("Copy not saved", AllOf(HasSubstr("Your progress is saved"),
                                                                   Not(HasSubstr("not being kept")))));
    gotIt();
    fs::remove_all(copy);
    saveFromTheTitle();
    EXPECT_THAT(noticeTexts(), ElementsAre("Saving again", HasSubstr(saveFolder().string())));
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("cannot write " + copy.string())));
}

// Permissions do not stop the superuser, so a file takes the folder's place.
TEST_F(SaveNotices, AFolderThatCannotBeWrittenIsToldAtTheStartAndPlayGoesOn) {
    DriverOptions options = game.options();
    options.saveFolder = saveFolder() / "in the way";
    writeFile(options.saveFolder, "a file");
    game.restartWith(options);
    game.waitForScreen("BeginScene");
    EXPECT_THAT(noticeTexts(), ElementsAre("Not saving", HasSubstr("(Not a directory)")));
    gotIt();
    game.tap("button_newgame.png");
    game.waitForScreen("CGlayer");
    EXPECT_THAT(takeErrors(), Each(StartsWith("cannot write")));
}

}  // namespace
