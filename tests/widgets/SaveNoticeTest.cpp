// What the player is told when the save file is damaged or cannot be written.

#include <set>

#include "tests/support/GameTest.h"
#include "tests/support/Mishaps.h"
#include "widgets/SaveNoticePopUp.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

// Harms the files in the save folder, restarts the game on its title and reads the notice that
// comes up. A test that harms files in a loop prepares them anew for each case, and takes the
// logged errors at the end so that the next case does not count them.
class SaveNotices : public GameTest {
protected:
    /// The heading and the text of the notice in front; empty if none is open.
    static std::vector<std::string> noticeTexts() {
        auto* notice = find<SaveNoticePopUp>();
        std::vector<std::string> texts;
        if (!notice) return texts;
        // The tests rely on the order of the labels: the heading is first and the text second, as
        // in `texts[1]`.
        for (const Label* label : findAllBelow<Label>(*notice)) texts.push_back(label->text());
        return texts;
    }

    template <class T>
    static std::vector<T*> findAllBelow(Node& root) {
        std::vector<T*> found;
        collect(root, found);
        return found;
    }

    /// The names of the files in the save folder, in order.
    std::set<std::string> savedNames() const {
        // A set, because a directory is listed in no fixed order and two listings must compare
        // equal.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(saveFolder())) names.insert(entry.path().filename());
        return names;
    }

    /// Taps the sound button of the title, which saves the switch.
    void saveFromTheTitle() { game.tap(GameAudio::isOn() ? "button_sound_1.png" : "button_sound_2.png"); }

    /// What happens to the files, and the heading of the notice that it brings.
    struct Mishap {
        // Works on the fixture's paths when it is called, not when the list is built, so each case
        // can prepare a fresh save first.
        std::function<void()> mishap;
        const char* heading;
    };

    /// A damaged save, a missing one, and a damaged save beside a damaged copy.
    std::vector<Mishap> restoresAndLosses() const {
        // The first two leave a good copy to restore from; the third spoils both files, so there
        // is nothing to go on from.
        return {{[this] { replaceFile(savePath(), "damaged by hand"); }, "Save restored"},
                {[this] { fs::remove(savePath()); }, "Save restored"},
                {[this] {
                     replaceFile(savePath(), "damaged by hand");
                     replaceFile(savePath().string() + ".bac", "{");
                 },
                 "Save lost"}};
    }

    void gotIt() {
        // Closing the notice by its button is what stops it from coming back at the next start; a
        // restart without this tap brings it again.
        game.tap(kGotItButton);
        EXPECT_FALSE(find<SaveNoticePopUp>());
    }
};

TEST_F(SaveNotices, ADamagedOrMissingSaveIsToldOnTheTitleAndTheGameGoesOnFromItsCopy) {
    struct Case {
        std::function<void()> mishap;
        const char* told;
        // How many errors the start logs: a damaged save gives one, a missing save none.
        int errors;
    };
    const Case cases[] = {
        {[this] { replaceFile(savePath(), "damaged by hand"); }, " ZUD_Default.bin.damaged.", 1},
        {[this] { fs::remove(savePath()); }, " is missing, so the game goes on from its copy.", 0},
    };
    for (const Case& test : cases) {
        // Writes the save and its copy anew, since the case before has harmed them. The 3 years
        // show later that the copy was really loaded.
        game.prepareSave([](Player& player) { player.years = 3; });
        test.mishap();
        restartOnTheTitle();
        EXPECT_THAT(noticeTexts(), ElementsAre("Save restored", AllOf(HasSubstr(saveFolder().string()),
                                                                      HasSubstr(test.told))));
        // The title offers no way to continue while the notice is open; the button is there once
        // it is closed.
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
    replaceFile(savePath(), "damaged by hand");
    replaceFile(savePath().string() + ".bac", "{");
    restartOnTheTitle();
    EXPECT_THAT(
        noticeTexts(),
        ElementsAre("Save lost", HasSubstr("as ZUD_Default.bin.damaged and ZUD_Default.bin.bac.damaged.")));
    gotIt();
    // With both files spoiled there is no game to continue, even after the notice is closed.
    EXPECT_FALSE(findButton("button_continue.png"));
    EXPECT_TRUE(fs::exists(savePath().string() + ".bac.damaged"));
    // One error more than for a damaged save with a good copy.
    EXPECT_THAT(takeErrors(), SizeIs(2));
}

// A first start that went no further than the title leaves a save and a copy that hold no game.
TEST_F(SaveNotices, ACopyThatHoldsNoGameIsNotToldAsDamaged) {
    const std::function<void()> mishaps[] = {[this] { fs::remove(savePath()); },
                                             [this] { replaceFile(savePath(), "damaged by hand"); }};
    for (const auto& mishap : mishaps) {
        // Empties the folder so that the second mishap also begins with a first start, without
        // files left from the first.
        fs::remove_all(saveFolder());
        restartOnTheTitle();
        // Switching the sound saves before any game has begun, which gives the copy without a game
        // that this test needs.
        saveFromTheTitle();
        mishap();
        restartOnTheTitle();
        EXPECT_THAT(noticeTexts(),
                    ElementsAre("Save lost", HasSubstr("its copy holds no game or is damaged")));
        gotIt();
        // Drops the errors of this pass; their number is not checked here.
        takeErrors();
    }
}

TEST_F(SaveNotices, ARestoreOrALossIsToldAtEveryStartUntilThePlayerClosesIt) {
    for (const Mishap& test : restoresAndLosses()) {
        SCOPED_TRACE(test.heading);
        game.prepareSave([](Player& player) { player.years = 3; });
        // Happens once, before the first of four starts. The second and third can tell of it only
        // because the first left something behind for them.
        test.mishap();
        // The window is closed soon after the start, or a while later, without a tap on the notice.
        for (const float seconds : {0.5f, 4.0f}) {
            restartOnTheTitle();
            game.wait(seconds);
            EXPECT_THAT(noticeTexts(), ElementsAre(test.heading, _));
        }
        // The third start still shows the notice; closing it here makes the fourth start quiet.
        restartOnTheTitle();
        gotIt();
        restartOnTheTitle();
        EXPECT_FALSE(find<SaveNoticePopUp>());
        // The string_view makes this compare the characters; two plain `const char*` would compare
        // addresses.
        const bool restored = test.heading == std::string_view("Save restored");
        EXPECT_EQ(findButton("button_continue.png") != nullptr, restored);
        // After a restore the file holds the 3 years again; after a loss it has no entry for years
        // at all.
        EXPECT_EQ(saved().findInt("years"), restored ? std::optional(3) : std::nullopt);
        takeErrors();
    }
}

TEST_F(SaveNotices, APurchaseWhileARestoreOrALossIsToldIsSavedAtOnceAndTheNoticeStillComesAgain) {
    for (const auto& [mishap, heading] : restoresAndLosses()) {
        SCOPED_TRACE(heading);
        game.prepareSave([](Player& player) { player.gold = 1234; });
        mishap();
        restartOnTheTitle();
        ASSERT_THAT(noticeTexts(), ElementsAre(heading, _));
        // Taken from the running game, because a restored game and a fresh one need not begin with
        // the same gold.
        const int before = player().gold;
        game.pay(1);
        const int bought = player().gold;
        EXPECT_GT(bought, before);
        // Read while the notice is still open, so the save does not wait for the player to close
        // it.
        EXPECT_EQ(saved().findInt("gold"), bought) << "a purchase reaches the file at once";

        restartOnTheTitle();  // The window closed before the notice was.
        EXPECT_THAT(noticeTexts(), ElementsAre(heading, _));
        // The start that tells the notice again loads the file with the purchase and does not go
        // back to the older copy.
        EXPECT_EQ(player().gold, bought);
        gotIt();
        restartOnTheTitle();
        EXPECT_FALSE(find<SaveNoticePopUp>());
        EXPECT_EQ(player().gold, bought);
        takeErrors();
    }
}

// Whatever the note beside the save holds, the game starts, and tells its notice, if it can tell which, in
// words that name no file; the note is removed, so that the next start is clean.
TEST_F(SaveNotices, ANoteThatIsDamagedOrOddIsLoggedOnceToldWithoutNamesAndRemoved) {
    // Begins with "nnn", as does a shorter name below, so the check for "nnn" finds either name in
    // the notice even if it were cut short.
    const std::string longName(5000, 'n');
    // Each row is the content of the note and the heading to expect. A null heading stands for a
    // note whose kind cannot be read, which brings no notice; the other rows have a good kind
    // beside details that are absent, of the wrong type or do not fit.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"kind":"restored"})", "Save restored"},
        {R"({"kind":"restored","keptAs":[],"saveMissing":false})", "Save restored"},
        {R"({"kind":"restored","keptAs":["ZUD_Default.bin.damaged"],"saveMissing":"no"})", "Save restored"},
        {R"({"kind":"restored","keptAs":["a.damaged","b.damaged"],"saveMissing":false})", "Save restored"},
        {R"({"kind":"lost","keptAs":"ZUD_Default.bin.damaged","saveMissing":false})", "Save lost"},
        {R"({"kind":"lost","keptAs":[7],"saveMissing":false})", "Save lost"},
        {R"({"kind":"lost","keptAs":["../ZUD_Default.bin.damaged"],"saveMissing":false})", "Save lost"},
        {R"({"kind":"lost","keptAs":["."],"saveMissing":true})", "Save lost"},
        {R"({"kind":"lost","keptAs":["a","b"],"saveMissing":true})", "Save lost"},
        {R"({"kind":"lost","keptAs":[")" + longName + R"("],"saveMissing":false})", "Save lost"},
        {R"({"kind":"lost","keptAs":["nnn.damaged","ZUD_Default.bin.bac.damaged"],"saveMissing":false})",
         "Save lost"},
        // Names that nothing keeps a file under: the first has no number, and no number begins with 0.
        {R"({"kind":"lost","keptAs":["ZUD_Default.bin.damaged0"],"saveMissing":false})", "Save lost"},
        {R"({"kind":"lost","keptAs":["ZUD_Default.bin.damaged","ZUD_Default.bin.bac.damaged1"],)"
         R"("saveMissing":false})",
         "Save lost"},
        {R"({"kind":"lost","keptAs":["ZUD_Default.bin.damaged)" + std::string(200, '2') +
             R"("],"saveMissing":false})",
         "Save lost"},
        {R"({"kind":"mislaid","keptAs":[],"saveMissing":false})", nullptr},
        {R"({"kind":)", nullptr},
        {"", nullptr},
        {std::string("\x9f\0\xff{[\"", 6), nullptr},
        {"[]", nullptr},
    };
    const fs::path note = savePath().string() + ".notice";
    for (const auto& [bytes, heading] : cases) {
        // Cut to 80 characters, as one row is over 5000 long.
        SCOPED_TRACE(bytes.substr(0, 80));
        game.prepareSave([](Player& player) { player.years = 3; });
        // Listed before the note is put there, so that the comparison at the end shows that
        // neither the note nor anything made from it stays behind.
        const auto clean = savedNames();
        replaceFile(note, bytes);
        restartOnTheTitle();
        // Gone while the notice is still open, unlike a good note, whose notice returns until it
        // is closed.
        EXPECT_FALSE(fs::exists(note));
        if (heading) {
            EXPECT_THAT(noticeTexts(),
                        ElementsAre(heading, AllOf(HasSubstr(saveFolder().string()), Not(HasSubstr("ZUD_")),
                                                   Not(HasSubstr(".damaged")), Not(HasSubstr("nnn")))));
            gotIt();
        } else {
            EXPECT_FALSE(find<SaveNoticePopUp>());
        }
        // Exactly one error, which names the note. Taking it empties the log, so the check at the
        // end of the pass covers the second start and the play after it.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(note.string())));
        restartOnTheTitle();
        EXPECT_FALSE(find<SaveNoticePopUp>());
        EXPECT_EQ(savedNames(), clean);
        game.tap("button_continue.png");
        game.waitForScreen("MainLayer");
        EXPECT_EQ(player().years, 3);
        EXPECT_THAT(takeErrors(), IsEmpty());
    }
}

// Every notice can be told, whatever it holds; five of these name all the files that they keep.
TEST_F(SaveNotices, ARestoreOrALossNamesTheFilesItKeptOnlyWhereItHasTheNamesOfAll) {
    game.prepareSave();
    game.waitForScreen("BeginScene");
    const std::vector<std::string> keptLists[] = {{}, {"first.damaged"}, {"first.damaged", "second.damaged"}};
    // Guards the branch below: if `namesWhatIsKept()` were false for all 2 * 2 * 3 = 12 notices,
    // the checks in the loop could still pass.
    int named = 0;
    for (const auto kind : {SaveNotice::Kind::RestoredFromCopy, SaveNotice::Kind::StartedAfresh}) {
        for (const bool saveMissing : {false, true}) {
            for (const std::vector<std::string>& kept : keptLists) {
                const SaveNotice notice{
                    .kind = kind, .folder = "/saves", .keptAs = kept, .saveMissing = saveMissing};
                SCOPED_TRACE(
                    fmt::format("kind {}, save missing {}, {} kept", int(kind), saveMissing, kept.size()));
                // Shown directly, without a start, so the folder and the names need not exist on
                // disk.
                SaveNoticePopUp::show(notice);
                const std::vector<std::string> texts = noticeTexts();
                ASSERT_THAT(texts, ElementsAre(_, HasSubstr("/saves")));
                if (notice.namesWhatIsKept()) {
                    ++named;
                    for (const std::string& name : kept) EXPECT_THAT(texts[1], HasSubstr(name));
                } else {
                    EXPECT_THAT(texts[1], Not(HasSubstr(".damaged")));
                }
                // Closes this notice before the next is shown, so that `noticeTexts()` cannot read
                // an old one.
                gotIt();
            }
        }
    }
    EXPECT_EQ(named, 5);
}

// The copy holds an older game, from before the last save.
TEST_F(SaveNotices, ASaveThatCannotBeReadIsToldAndPlayGoesOnFromItsCopyWithoutWritingOverEither) {
    const fs::path copy = savePath().string() + ".bac";
    game.prepareSave([](Player& player) { player.years = 2; });
    // Kept because the next `prepareSave` writes the copy too. Putting it back leaves 3 years in
    // the save and 2 in the copy, and the year then tells which file was loaded.
    const auto older = readFileIfReadable(copy);
    game.prepareSave([](Player& player) { player.years = 3; });
    replaceFile(copy, older.value());
    const auto save = readFileIfReadable(savePath());
    {
        // Lasts to the end of the block, so the comparisons after it can read the save again.
        const UnreadableFile unreadable(savePath());
        restartOnTheTitle();
        EXPECT_THAT(noticeTexts(),
                    ElementsAre("Cannot read save",
                                AllOf(HasSubstr("ZUD_Default.bin in " + saveFolder().string()),
                                      HasSubstr("(Permission denied)"), HasSubstr("goes on from a copy"))));
        gotIt();
        // Asks for a save while the game runs from the copy. The comparisons below show that it
        // changed neither file, and no further notice comes of it.
        saveFromTheTitle();
        game.tap("button_continue.png");
        game.waitForScreen("MainLayer");
        EXPECT_EQ(player().years, 2);
        EXPECT_FALSE(find<SaveNoticePopUp>());
    }
    EXPECT_EQ(readFileIfReadable(savePath()), save);
    EXPECT_EQ(readFileIfReadable(copy), older);
    // Just the save and its copy: an unreadable save is not set aside as damaged, and no note is
    // left for the next start. The `{}` is the end iterator.
    EXPECT_EQ(std::distance(fs::directory_iterator(saveFolder()), {}), 2);
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("cannot read " + savePath().string())));

    // Now that the save can be read, the game goes on from its 3 years, not from the 2 of the
    // copy.
    restartOnTheTitle();
    EXPECT_FALSE(find<SaveNoticePopUp>());
    game.tap("button_continue.png");
    game.waitForScreen("MainLayer");
    EXPECT_EQ(player().years, 3);
}

TEST_F(SaveNotices, SavesThatFailAreToldOnceAndSoIsTheirEnd) {
    game.prepareSave();
    game.waitForScreen("BeginScene");
    {
        // Writing fails until this goes out of scope, so the first save after the block is the one
        // that succeeds.
        const FullDisk disk;
        saveFromTheTitle();
        EXPECT_THAT(noticeTexts(), ElementsAre("Not saving", AllOf(HasSubstr(saveFolder().string()),
                                                                   HasSubstr("(File too large)"))));
        gotIt();
        // Fails like the one before, but the player has been told, so no second notice opens.
        saveFromTheTitle();
        EXPECT_FALSE(find<SaveNoticePopUp>());
    }
    saveFromTheTitle();
    EXPECT_THAT(noticeTexts(), ElementsAre("Saving again", HasSubstr(saveFolder().string())));
    gotIt();
    // The recovery is told once as well; a further good save is silent.
    saveFromTheTitle();
    EXPECT_FALSE(find<SaveNoticePopUp>());
    // Two saves failed, yet one error is logged.
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("cannot write")));
}

TEST_F(SaveNotices, ACopyThatCannotBeWrittenIsToldWithoutSayingThatProgressIsLost) {
    game.prepareSave();
    game.waitForScreen("BeginScene");
    const fs::path copy = savePath().string() + ".bac";
    fs::remove(copy);
    // A folder that is not empty stands where the copy belongs, so no file can take its place,
    // while the save's own path stays free.
    fs::create_directories(copy / "in the way");
    saveFromTheTitle();
    EXPECT_THAT(noticeTexts(), ElementsAre("Copy not saved", AllOf(HasSubstr("Your progress is saved"),
                                                                   Not(HasSubstr("not being kept")))));
    gotIt();
    // `fs::remove` would fail on a folder with something in it.
    fs::remove_all(copy);
    saveFromTheTitle();
    EXPECT_THAT(noticeTexts(), ElementsAre("Saving again", HasSubstr(saveFolder().string())));
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("cannot write " + copy.string())));
}

// Permissions do not stop the superuser, so a file takes the folder's place.
TEST_F(SaveNotices, AFolderThatCannotBeWrittenIsToldAtTheStartAndPlayGoesOn) {
    DriverOptions options = game.options();
    // A path below the present save folder, where the next line puts a file. Nothing can be
    // created beneath a file, hence "Not a directory" in the notice.
    options.saveFolder = saveFolder() / "in the way";
    replaceFile(options.saveFolder, "a file");
    game.restartWith(options);
    game.waitForScreen("BeginScene");
    EXPECT_THAT(noticeTexts(), ElementsAre("Not saving", HasSubstr("(Not a directory)")));
    gotIt();
    game.tap("button_newgame.png");
    game.waitForScreen("CGlayer");
    // Holds for any number of errors, even none, so it fixes their kind and not how often the game
    // tried to save.
    EXPECT_THAT(takeErrors(), Each(StartsWith("cannot write")));
}

}  // namespace
