/*
 * Puts the save store through starts, saves, faults and kills on real files, and checks the values
 * it reads, the notices it gives and the errors it logs. A save is enciphered JSON; beside it may
 * lie a plain copy (.bac), a draft (.tmp), a note of a notice not yet closed (.notice) and damaged
 * files set aside (.damaged). A typical test plants some of these, starts the store afresh,
 * listens, and compares the files afterwards. The store is one shared object, so it is reset to
 * make it read planted files.
 */
#include <cerrno>
#include <climits>
#include <map>
#include <set>

#include "CoreTest.h"
#include "core/Cipher.h"
#include "core/DaxUtils.h"
#include "tests/support/Mishaps.h"

using namespace testing;

namespace {

class SaveStore : public CoreTest {
protected:
    /// Notes the notices for the player, from the start of the store on.
    void listen() {
        // Notices of the start itself are handed over too, so a test can look at heard right after
        // this call. Entries pile up over several starts unless heard is cleared in between.
        store().listen([this](const SaveNotice& notice) { heard.push_back(notice); });
    }

    std::string saveFolder() const { return (folder / "saves").string(); }
    std::string copyPath() const { return savePath() + ".bac"; }

    /// Every file of the save folder, by name, with its bytes.
    std::map<std::string, std::string> savedFiles() const {
        std::map<std::string, std::string> files;
        // An entry that cannot be read still gets its name into the map, so two snapshots differ
        // when a file appears or vanishes as well as when its bytes change.
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder()))
            files[entry.path().filename().string()] = readFileIfReadable(entry.path()).value_or("unreadable");
        return files;
    }

    /// Starts the store afresh and saves: in a few words, the coins that it holds, what it tells, and
    /// whether it saved.
    static std::string startAndSave() {
        ZelUserDefault::reset();
        std::string told;
        store().listen([&](const SaveNotice& notice) {
            // Another kind spoils the text, so a caller that compares the whole string also proves
            // that no other notice came.
            told += notice.kind != SaveNotice::Kind::CannotRead
                        ? "another notice; "
                        : fmt::format("cannot read {} ({}), {}; ", notice.file, notice.reason,
                                      notice.fromCopy ? "from a copy" : "anew");
        });
        const int gold = store().findInt("gold").value_or(0);
        // fmt takes its arguments by reference and formats them after flush has returned, so a
        // notice that the flush raises still gets into the text.
        return fmt::format("gold {}; {}{}", gold, told, store().flush() ? "saved" : "not saved");
    }
    static auto isKind(SaveNotice::Kind kind) { return Field(&SaveNotice::kind, kind); }

    /// Leaves only these files in the save folder: the save, written as it is, and its copy.
    void leaveFiles(const std::optional<std::string>& save, const std::optional<std::string>& copy) const {
        // Drafts, notes and files set aside in an earlier round go with the folder. Given neither
        // a save nor a copy, this leaves no folder at all, as before a first game.
        std::filesystem::remove_all(saveFolder());
        if (save) replaceFile(savePath(), *save);
        if (copy) replaceFile(copyPath(), *copy);
    }

    /// The kinds of the notices of a new start.
    std::vector<SaveNotice::Kind> toldAtTheNextStart() {
        restart();
        // Cleared after the restart and before listening, so that the result holds the notices of
        // this start alone.
        heard.clear();
        listen();
        std::vector<SaveNotice::Kind> kinds;
        for (const SaveNotice& notice : heard) kinds.push_back(notice.kind);
        return kinds;
    }

    /// The notice of a restore or a loss is noted beside the save, which is written as ever, until the
    /// player closes it.
    void expectNoticeNotedUntilClosed() const {
        const std::string note = savePath() + ".notice";
        EXPECT_TRUE(std::filesystem::exists(note));
        // Closing the notice is part of the check, so a test that calls this in a loop begins its
        // next round without a note left over.
        store().noticeClosed();
        EXPECT_FALSE(std::filesystem::exists(note));
    }

    /// What the game does at its launch, before the player sees anything.
    static void launch() {
        restart();
        player();
    }

    std::vector<SaveNotice> heard;
};

/// Files of the save as a test leaves them, and what a start on them tells.
struct SaveFiles {
    const char* what;
    // nullopt means that the file is absent; an empty string would be a file without bytes, which
    // counts as damaged.
    std::optional<std::string> save;
    std::optional<std::string> copy;
    std::vector<SaveNotice::Kind> told;
};

// The copy is plain JSON while the save is enciphered, so it can be planted and compared as it is.
constexpr char kSoundCopy[] = R"({"gold":5000})";

/// Whether the store can read the key as the kind that `find` asks for.
template <auto find>
bool finds(const std::string& key) {
    // The finders return different optional types. Wrapped here they share one signature, a bool
    // for a key, and fit into one table of function pointers.
    return (ZelUserDefault::shared()->*find)(key).has_value();
}

TEST_F(SaveStore, WritesCompactJsonInTheOrderOfFirstSaves) {
    store();
    // A start that finds no files writes a save at once, with time as its first key; the test has
    // not flushed anything yet.
    EXPECT_EQ(savedJson(), R"({"time":1700000000})");

    store().saveInt("gold", 1);
    store().saveMapSS("map", {{"b", "2"}, {"a", "小/\""}});
    store().saveVectorString("list", {"z", ""});
    store().saveBool("flag", true);
    // Saving again under a known key keeps its place and takes the new kind: gold stays second,
    // now as text.
    store().saveString("gold", "none");
    ASSERT_TRUE(store().flush());

    // Keys inside a map come out sorted, a before b, while the keys of the save itself keep their
    // order. The slash and the Chinese character are written as they are; the quote needs its
    // backslash.
    EXPECT_EQ(savedJson(),
              R"({"time":1700000000,"gold":"none","map":{"a":"小/\"","b":"2"},"list":["z",""],"flag":true})");
    EXPECT_EQ(readFileIfReadable(savePath() + ".bac"), savedJson());
    // 90 bytes of JSON need 120 Base64 characters, too many for one line of 72, so a second line
    // follows. The empty last part shows that the file ends with a line break.
    EXPECT_THAT(DaxUtils::split(*readFileIfReadable(savePath()), "\n"),
                ElementsAre(SizeIs(72), SizeIs(Le(72)), ""));
}

TEST_F(SaveStore, OnlyWhatWasFlushedSurvives) {
    store().saveInt("kept", -7);
    store().flush();
    store().saveInt("lost", 1);
    // The restart drops the store with whatever it holds only in memory; nothing is flushed on the
    // way out.
    restart();
    EXPECT_EQ(store().findInt("kept"), -7);
    EXPECT_FALSE(store().contains("lost"));
}

TEST_F(SaveStore, AValueIsReadAsTheKindAskedForWhereverItCanBe) {
    writeSave(
        R"({"text":" -12 ","decimal":"2.9","exponent":"1e3","huge":1e300,"yes":"true","zero":"0",)"
        R"("one":1,"price":4.99,"list":["a",2,{}],"listAsMap":{"b":"94","a":95},"map":{"k":null,"n":7}})");
    // Numbers are read from text even with blanks around it, lose their fraction (2.9 gives 2) and
    // stop at the limit of int (1e300 gives INT_MAX). The word true is a bool but no number, which
    // makes it the one error logged here.
    EXPECT_EQ(store().findInt("text"), -12);
    EXPECT_EQ(store().findInt("decimal"), 2);
    EXPECT_EQ(store().findInt("exponent"), 1000);
    EXPECT_EQ(store().findInt("huge"), INT_MAX);
    EXPECT_EQ(store().findInt("yes"), std::nullopt);
    EXPECT_TRUE(store().loadBool("yes"));
    EXPECT_TRUE(store().loadBool("one"));
    EXPECT_EQ(store().findBool("zero"), false);
    EXPECT_EQ(store().findString("one"), "1");
    EXPECT_EQ(store().findString("price"), "4.99");
    // Inside a list or a map, a value without a text form turns into an empty string instead of
    // failing the whole reading: {} does so here, null in the map below.
    EXPECT_THAT(store().findVectorString("list"), Optional(ElementsAre("a", "2", "")));
    // A map read as a list gives its values in the order of the file, b before a, and drops the
    // keys.
    EXPECT_THAT(store().findVectorString("listAsMap"), Optional(ElementsAre("94", "95")));
    EXPECT_THAT(store().findMapSS("map"), Optional(ElementsAre(Pair("k", ""), Pair("n", "7"))));
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr(R"("yes" holds "true", which cannot be read as a number)")));
}

TEST_F(SaveStore, AValueThatCannotBeReadIsNothingAndIsReportedOnceByItsKey) {
    writeSave(R"({"word":"12abc","empty":"","null":null,"nan":"nan","object":{},"list":[],"flag":true})");
    // Eight cases asked twice make sixteen failed readings but only seven errors: word is asked
    // for as a number and later as a map, and is reported just the first time.
    const std::pair<const char*, bool (*)(const std::string&)> cases[] = {
        {"word", finds<&ZelUserDefault::findInt>},          {"empty", finds<&ZelUserDefault::findInt>},
        {"null", finds<&ZelUserDefault::findInt>},          {"nan", finds<&ZelUserDefault::findInt>},
        {"object", finds<&ZelUserDefault::findBool>},       {"list", finds<&ZelUserDefault::findString>},
        {"flag", finds<&ZelUserDefault::findVectorString>}, {"word", finds<&ZelUserDefault::findMapSS>},
    };
    for (const auto& [key, finds] : cases) {
        EXPECT_FALSE(finds(key)) << key;
        EXPECT_FALSE(finds(key)) << key;
        // The value stays in the store though it could not be read, so contains tells an
        // unreadable key from a missing one.
        EXPECT_TRUE(store().contains(key)) << key;
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr(R"("word" holds "12abc")"), HasSubstr(R"("empty")"),
                                        HasSubstr(R"("null" holds null)"), HasSubstr(R"("nan")"),
                                        HasSubstr(R"("object" holds {})"), HasSubstr(R"("list")"),
                                        HasSubstr(R"("flag" holds true, which cannot be read as a list)")));
}

TEST_F(SaveStore, EveryDamagedFileIsSetAsideUnderANameOfItsOwn) {
    const auto enciphered = [](std::string_view json) { return rc4_base64_encrypt(saveKey(), json); };
    // The contents fail at different stages: no bytes, an incomplete Base64 group, Base64 that
    // deciphers to no JSON, JSON cut short, a list in place of an object, text after the object, a
    // NUL before it, and nesting 9999 deep, which could exhaust the stack of a recursive parser.
    // The explicit length 3 keeps the NUL, at which a plain C string would end.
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
        replaceFile(savePath(), bytes);
        EXPECT_EQ(player().gold, 3000);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("ZUD_Default.bin")));
        log.errors.clear();
    }
    std::vector<std::string> kept;
    // Eight rounds must leave eight files, each with its own bytes, so a later damaged file may
    // not take the name of an earlier one. A directory is listed in no fixed order, hence the
    // unordered comparison.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "saves")) {
        if (entry.path().string().starts_with(savePath() + ".damaged"))
            kept.push_back(*readFileIfReadable(entry.path()));
    }
    EXPECT_THAT(kept, UnorderedElementsAreArray(damaged));
}

TEST_F(SaveStore, ASaveDamagedFromOutsideContinuesFromItsCopyAndStaysAside) {
    store().saveInt("gold", 5000);
    store().flush();
    const std::string json = savedJson();
    std::string changedByte = *readFileIfReadable(savePath());
    // Swapped for another letter of the Base64 alphabet, so the file still decodes and the damage
    // shows only in the deciphered text.
    changedByte[0] = changedByte[0] == 'A' ? 'B' : 'A';
    const auto enciphered = [](std::string_view text) { return rc4_base64_encrypt(saveKey(), text); };
    // A byte order mark, a comma before the closing brace and a comment are things that a lenient
    // JSON reader may accept. Here each of them counts as damage.
    const std::string damaged[] = {changedByte, enciphered("\xEF\xBB\xBF" + json),
                                   enciphered(json.substr(0, json.size() - 1) + ",}"),
                                   enciphered("/* by hand */" + json)};
    for (const std::string& bytes : damaged) {
        restart();
        replaceFile(savePath(), bytes);
        heard.clear();
        listen();
        EXPECT_EQ(store().findInt("gold"), 5000);
        // The content taken from the copy is already written back as the save; the test calls no
        // flush for it.
        EXPECT_EQ(savedJson(), json);
        expectNoticeNotedUntilClosed();
        EXPECT_EQ(readFileIfReadable(savePath() + ".bac"), json);
        ASSERT_THAT(heard, ElementsAre(isKind(SaveNotice::Kind::RestoredFromCopy)));
        EXPECT_EQ(heard[0].folder, saveFolder());
        ASSERT_THAT(heard[0].keptAs, ElementsAre(StartsWith("ZUD_Default.bin.damaged")));
        EXPECT_EQ(readFileIfReadable(saveFolder() + "/" + heard[0].keptAs[0]), bytes);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("ZUD_Default.bin")));
        log.errors.clear();
    }
}

TEST_F(SaveStore, WhenTheCopyCannotBeReadEitherBothStayAsideAndANewWorldBegins) {
    replaceFile(savePath(), "not a save");
    replaceFile(savePath() + ".bac", R"({"gold":50)");
    listen();
    EXPECT_FALSE(store().contains("gold"));
    EXPECT_EQ(readFileIfReadable(savePath() + ".damaged"), "not a save");
    EXPECT_EQ(readFileIfReadable(savePath() + ".bac.damaged"), R"({"gold":50)");
    ASSERT_THAT(heard, ElementsAre(isKind(SaveNotice::Kind::StartedAfresh)));
    EXPECT_THAT(heard[0].keptAs, ElementsAre("ZUD_Default.bin.damaged", "ZUD_Default.bin.bac.damaged"));
    // The blank after each name tells the two messages apart, as the name of the save is also the
    // beginning of the copy's name.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("ZUD_Default.bin "), HasSubstr("ZUD_Default.bin.bac ")));
    EXPECT_EQ(savedJson(), R"({"time":1700000000})");
    expectNoticeNotedUntilClosed();
}

// The save holds all that the copy did, so nothing is told; but the bytes are kept before they are written
// over.
TEST_F(SaveStore, ADamagedCopyBesideAWholeSaveIsSetAsideBeforeItIsWrittenOver) {
    writeSave(R"({"gold":4700})");
    replaceFile(copyPath(), R"({"gold":37)");
    restart();
    listen();
    ASSERT_TRUE(store().flush());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(readFileIfReadable(copyPath() + ".damaged"), R"({"gold":37)");
    // The flush has renewed the copy from the save, so both hold 4700 again. Only the log tells
    // that a damaged copy was found.
    EXPECT_EQ(readFileIfReadable(copyPath()), R"({"gold":4700})");
    EXPECT_THAT(log.errors,
                ElementsAre(EndsWith(".bac is damaged; it is kept as ZUD_Default.bin.bac.damaged")));
    log.errors.clear();
}

// A whole draft is a save cut short at its end, which loses nothing, so going on from it is not told.
TEST_F(SaveStore, AMissingSaveIsRestoredFromAWholeDraftOrElseFromItsCopy) {
    store().saveInt("gold", 5000);
    store().flush();
    const std::string json = savedJson();
    const std::string newer = R"({"gold":6000})";
    const auto restoredFromCopy =
        ElementsAre(AllOf(isKind(SaveNotice::Kind::RestoredFromCopy), Field(&SaveNotice::keptAs, IsEmpty())));
    // Without a draft the copy's 5000 is used. A whole draft wins over the copy with its 6000. A
    // draft cut to 10 characters does not decode, so the copy is used again, and the cut draft is
    // not logged as an error.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, json},
        {rc4_base64_encrypt(saveKey(), newer), newer},
        {rc4_base64_encrypt(saveKey(), newer).substr(0, 10), json},
    };
    for (const auto& [draft, restored] : cases) {
        restart();
        std::filesystem::remove(savePath());
        if (draft) replaceFile(savePath() + ".tmp", *draft);
        heard.clear();
        listen();
        EXPECT_EQ(store().findInt("gold"), restored == json ? 5000 : 6000);
        if (restored == json) {
            EXPECT_THAT(heard, restoredFromCopy);
            expectNoticeNotedUntilClosed();
        } else {
            EXPECT_THAT(heard, IsEmpty());
        }
        EXPECT_EQ(savedJson(), restored);
        // The round that goes on from the draft may leave 6000 in the copy, so the 5000 are put
        // back for the next round.
        replaceFile(savePath() + ".bac", json);
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SaveStore, AMissingSaveWithADamagedCopyIsToldAsALossAndTheCopyIsKept) {
    replaceFile(savePath() + ".bac", R"({"gold":50)");
    listen();
    EXPECT_FALSE(store().contains("gold"));
    // keptAs names the copy alone, for there was no save to set aside.
    ASSERT_THAT(heard,
                ElementsAre(AllOf(isKind(SaveNotice::Kind::StartedAfresh),
                                  Field(&SaveNotice::keptAs, ElementsAre("ZUD_Default.bin.bac.damaged")))));
    EXPECT_EQ(readFileIfReadable(savePath() + ".bac.damaged"), R"({"gold":50)");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("ZUD_Default.bin.bac ")));
}

// Only bytes that were read whole and do not decode are damage.
TEST_F(SaveStore, AFileThatCannotBeOpenedOrReadIsTriedAgainAndElseLeftAsItIsAndNotWrittenOver) {
    using enum Fault::Call;
    const std::string save = savePath();
    const std::string copy = copyPath();
    const std::string draft = save + ".tmp";
    enum class Save { Sound, Damaged, Missing };
    struct Case {
        std::vector<Fault> faults;
        std::string gives;
        Save left = Save::Sound;
        bool drafted = false;  ///< A whole draft of 5,200 coins lies beside them.
    };
    // The gold tells which file was read: 4700 the save, 3700 the copy, 5200 the draft, 0 none.
    // Faults with a count of 1 or 2 are overcome by trying again. Those without a count last: the
    // store then goes on from the copy or anew, but refuses to save.
    const Case cases[] = {
        {{{Open, save, EIO, 2}, {Open, copy, EIO, 2}}, "gold 4700; saved"},
        {{{Read, save, EIO, 1}}, "gold 4700; saved"},
        {{{Open, save, EACCES}},
         "gold 3700; cannot read ZUD_Default.bin (Permission denied), from a copy; not saved"},
        {{{Read, save, EIO}},
         "gold 3700; cannot read ZUD_Default.bin (Input/output error), from a copy; not saved"},
        {{{Open, save, EIO}, {Open, copy, EIO}},
         "gold 0; cannot read ZUD_Default.bin (Input/output error), anew; not saved"},
        {{{Read, copy, EIO}},
         "gold 0; cannot read ZUD_Default.bin.bac (Input/output error), anew; not saved",
         Save::Damaged},
        // A draft that cannot be read may hold more than the copy.
        {{{Open, draft, EACCES}},
         "gold 3700; cannot read ZUD_Default.bin.tmp (Permission denied), from a copy; not saved",
         Save::Damaged,
         true},
        {{{Read, draft, EIO}},
         "gold 3700; cannot read ZUD_Default.bin.tmp (Input/output error), from a copy; not saved",
         Save::Missing,
         true},
        {{{Open, draft, EIO, 2}}, "gold 5200; saved", Save::Missing, true},
    };
    for (const auto& [faults, gives, left, drafted] : cases) {
        SCOPED_TRACE(gives);
        // A save of 4,700 coins, beside a copy of 3,700 that an earlier save left.
        std::filesystem::remove_all(saveFolder());
        writeSave(R"({"gold":4700})");
        if (left == Save::Damaged) replaceFile(save, "damaged");
        if (left == Save::Missing) std::filesystem::remove(save);
        replaceFile(copy, R"({"gold":3700})");
        if (drafted) replaceFile(draft, rc4_base64_encrypt(saveKey(), R"({"gold":5200})"));
        // Taken after the files are planted and before the start, so that the comparison below
        // shows whatever the start and its flush changed.
        const auto files = savedFiles();
        const auto result = withFaults(faults, startAndSave);
        if (!result) GTEST_SKIP() << "this system does not let a process be traced";
        EXPECT_EQ(*result, gives);
        // Nothing is written over, moved or set aside, so that the next start reads the files again.
        if (gives.ends_with("not saved")) {
            EXPECT_EQ(savedFiles(), files);
        }
    }
}

TEST_F(SaveStore, ARestoreOrALossIsToldAtEveryStartThatEndsBeforeItsNoticeIsClosed) {
    using enum SaveNotice::Kind;
    const SaveFiles cases[] = {
        {"a damaged save", "damaged", kSoundCopy, {RestoredFromCopy}},
        {"a missing save", std::nullopt, kSoundCopy, {RestoredFromCopy}},
        {"a damaged save and copy", "damaged", "{", {StartedAfresh}},
        {"a damaged save without a copy", "damaged", std::nullopt, {StartedAfresh}},
    };
    for (const auto& [what, save, copy, told] : cases) {
        SCOPED_TRACE(what);
        // Each round plants the same files and lets the launch get one stop further before it is
        // killed. When a launch finishes, no stop is left to try, so the loop has been through
        // them all.
        for (int stops = 0;; ++stops) {
            leaveFiles(save, copy);
            const Fate fate = killAfter(stops, launch);
            if (fate == Fate::Untraceable) GTEST_SKIP() << "this system does not let a process be traced";
            EXPECT_EQ(toldAtTheNextStart(), told) << "killed at stop " << stops;
            if (fate == Fate::Finished) break;
        }
        // The last launch ran to its end with the notice still open; closing it now must silence
        // the start that follows.
        store().noticeClosed();
        EXPECT_THAT(toldAtTheNextStart(), IsEmpty());
        // After a restore the coins are those of the copy; after a loss gold is absent, not 0.
        EXPECT_EQ(store().findInt("gold"), told[0] == RestoredFromCopy ? std::optional(5000) : std::nullopt);
    }
    log.errors.clear();
}

// A whole draft of the first save after the notice, or of a new game's, is not told as a restore.
TEST_F(SaveStore, AKillAtAnyMomentOfTheFirstSaveAfterTheNoticeIsClosedTellsNoRestoreThatWasNot) {
    using enum SaveNotice::Kind;
    const SaveFiles cases[] = {
        {"a folder that never held a save", std::nullopt, std::nullopt, {}},
        {"a damaged save and copy", "damaged", "{", {StartedAfresh}},
        {"a damaged save", "damaged", kSoundCopy, {RestoredFromCopy}},
    };
    for (const auto& [what, save, copy, told] : cases) {
        SCOPED_TRACE(what);
        for (int stops = 0;; ++stops) {
            leaveFiles(save, copy);
            // The count of stops runs on from the launch into the closing of the notice, so kills
            // land in the writing done there as well.
            const Fate fate = killAfter(stops, [] {
                launch();
                store().noticeClosed();
            });
            if (fate == Fate::Untraceable) GTEST_SKIP() << "this system does not let a process be traced";
            // Killed before the save is written, the start tells again what the player did not see end.
            EXPECT_THAT(toldAtTheNextStart(), AnyOf(IsEmpty(), ElementsAreArray(told)))
                << "killed at stop " << stops;
            // Wherever the kill lands, the 5000 coins must survive, whether the next start takes
            // them from the copy or from the save.
            if (copy == kSoundCopy) {
                EXPECT_EQ(store().findInt("gold"), 5000);
            }
            if (fate == Fate::Finished) break;
        }
        // The last launch and its closing ran through, so here telling the notice once more is no
        // longer accepted.
        EXPECT_THAT(toldAtTheNextStart(), IsEmpty());
    }
    log.errors.clear();
}

// A whole draft is the newest save there is: a start that goes on from it may be killed while it writes the
// save, and the next start still goes on from the draft.
TEST_F(SaveStore, AKillAtAnyMomentOfAStartThatGoesOnFromADraftKeepsTheDraft) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"a missing save", std::nullopt},
        {"a damaged save", "damaged"},
    };
    for (const auto& [what, save] : cases) {
        SCOPED_TRACE(what);
        for (int stops = 0;; ++stops) {
            // The copy holds 5000 and the draft 6000, so a start that fell back to the copy would
            // show in the coins.
            leaveFiles(save, kSoundCopy);
            replaceFile(savePath() + ".tmp", rc4_base64_encrypt(saveKey(), R"({"gold":6000})"));
            const Fate fate = killAfter(stops, launch);
            if (fate == Fate::Untraceable) GTEST_SKIP() << "this system does not let a process be traced";
            restart();
            EXPECT_EQ(store().findInt("gold"), 6000) << "killed at stop " << stops;
            if (fate == Fate::Finished) break;
        }
    }
    log.errors.clear();
}

TEST_F(SaveStore, ANoteThatCannotBeOpenedOrReadIsTriedAgainAndElseLeftForTheNextStart) {
    using enum Fault::Call;
    const std::string note = savePath() + ".notice";
    // An open that fails twice is overcome and the notice is told; a lasting fault gives an error
    // instead. The note stays in all three cases, because the notice is not closed in any of them.
    const std::pair<Fault, std::string> cases[] = {
        {{Open, note, EIO, 2}, "told ZUD_Default.bin.damaged; no error; kept"},
        {{Open, note, EACCES}, "cannot read " + note + ": Permission denied; it is left as it is; kept"},
        {{Read, note, EIO}, "cannot read " + note + ": Input/output error; it is left as it is; kept"},
    };
    for (const auto& [fault, gives] : cases) {
        SCOPED_TRACE(gives);
        std::filesystem::remove_all(saveFolder());
        writeSave(R"({"gold":4700})");
        replaceFile(note, R"({"kind":"restored","keptAs":["ZUD_Default.bin.damaged"],"saveMissing":false})");
        const auto result = withFaults({fault}, [&] {
            ZelUserDefault::reset();
            std::string told;
            store().listen([&](const SaveNotice& notice) { told += "told " + notice.keptAs.at(0) + "; "; });
            const std::string errors = log.errors.empty() ? "no error" : log.errors.at(0);
            return told + errors + (std::filesystem::exists(note) ? "; kept" : "; removed");
        });
        if (!result) GTEST_SKIP() << "this system does not let a process be traced";
        EXPECT_EQ(*result, gives);
    }
}

TEST_F(SaveStore, ANoteThatCannotBeRemovedWhenItsNoticeIsClosedIsLogged) {
    writeSave(R"({"gold":4700})");
    replaceFile(savePath() + ".notice",
                R"({"kind":"lost","keptAs":["ZUD_Default.bin.damaged"],"saveMissing":false})");
    listen();
    store();
    {
        // Removing a file takes write permission on its folder, not on the file. The store has
        // started and told its notice before this, so only the closing meets the read-only folder.
        const ReadOnlyFolder readOnly(saveFolder());
        store().noticeClosed();
    }
    // The kind lost in the note is told as StartedAfresh, and just once: the failed removal goes
    // to the log and gives no further notice.
    EXPECT_THAT(heard, ElementsAre(isKind(SaveNotice::Kind::StartedAfresh)));
    EXPECT_THAT(log.errors,
                ElementsAre(StartsWith("cannot remove " + savePath() + ".notice: Permission denied")));
    log.errors.clear();
}

// Until then the damaged save tells the restore again at every start, in place of the note.
TEST_F(SaveStore, ARestoreThatCannotBeNotedIsSavedAsSoonAsItsNoticeIsClosed) {
    leaveFiles("damaged", kSoundCopy);
    const std::string note = savePath() + ".notice";
    std::filesystem::create_directories(note);  // A folder in its way.
    listen();
    EXPECT_THAT(heard, ElementsAre(isKind(SaveNotice::Kind::RestoredFromCopy)));
    // While the restore is not noted, the damaged save is the one sign of it. A flush that wrote
    // over that file would leave the next start with nothing to tell.
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(readFileIfReadable(savePath()), "damaged");
    store().noticeClosed();
    // Closing the notice writes the save without another flush, and also clears away the folder
    // that stood in place of the note.
    EXPECT_EQ(savedJson(), kSoundCopy);
    EXPECT_FALSE(std::filesystem::exists(note));
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("ZUD_Default.bin is damaged"), StartsWith("cannot write " + note)));
    log.errors.clear();
}

TEST_F(SaveStore, DamagedFilesThatCannotBeSetAsideAreKeptBeforeTheFirstSaveThatCanBeWritten) {
    replaceFile(savePath(), "not a save");
    replaceFile(savePath() + ".bac", R"({"gold":50)");
    {
        const ReadOnlyFolder readOnly(saveFolder());
        listen();
        EXPECT_FALSE(store().contains("gold"));
        // Closing the notice does not free the way for a save here: the damaged files still lie
        // under their first names, and writing would destroy the only bytes there are.
        store().noticeClosed();
        EXPECT_FALSE(store().flush());
    }
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(readFileIfReadable(savePath() + ".damaged"), "not a save");
    EXPECT_EQ(readFileIfReadable(savePath() + ".bac.damaged"), R"({"gold":50)");
    EXPECT_EQ(savedJson(), R"({"time":1700000000})");
    // keptAs holds the plain names, since the files could not be moved when the notice was given.
    // The later failure and recovery are told once each.
    EXPECT_THAT(
        heard,
        ElementsAre(AllOf(isKind(SaveNotice::Kind::StartedAfresh),
                          Field(&SaveNotice::keptAs, ElementsAre("ZUD_Default.bin", "ZUD_Default.bin.bac"))),
                    isKind(SaveNotice::Kind::NotSaving), isKind(SaveNotice::Kind::SavingAgain)));
    log.errors.clear();
}

// Going on from a whole draft renames it over the save, which would lose a damaged save not yet kept.
TEST_F(SaveStore, ADamagedSaveThatCannotBeSetAsideIsNotWrittenOverByTheDraftGoneOnFrom) {
    leaveFiles("damaged", kSoundCopy);
    replaceFile(savePath() + ".tmp", rc4_base64_encrypt(saveKey(), R"({"gold":6000})"));
    // The bytes to be set aside go through a temporary file of their own, .damaged.tmp. Failing
    // its open blocks that step while the draft can still be read, so the store has the 6000 coins
    // but may not write them over the save.
    const auto result = withFaults({{Fault::Call::Open, savePath() + ".damaged.tmp", EIO}}, [this] {
        ZelUserDefault::reset();
        const int gold = store().findInt("gold").value_or(0);
        return fmt::format("gold {}; the save {}", gold,
                           readFileIfReadable(savePath()) == "damaged" ? "stays" : "is written over");
    });
    if (!result) GTEST_SKIP() << "this system does not let a process be traced";
    EXPECT_EQ(*result, "gold 6000; the save stays");
    // Without the fault the next start completes both steps: it still finds the draft with 6000
    // and sets the damaged save aside.
    restart();
    EXPECT_EQ(store().findInt("gold"), 6000);
    EXPECT_EQ(readFileIfReadable(savePath() + ".damaged"), "damaged");
    log.errors.clear();
}

TEST_F(SaveStore, ThePlayerIsToldOnceWhenSavingFailsAndOnceWhenItWorksAgain) {
    listen();
    store().saveString("longer than a full disk takes", std::string(200, 'x'));
    // The second outage shows that a successful flush makes the store ready to tell again. Four
    // failed flushes in all give two NotSaving notices and two errors.
    for (int outage = 0; outage < 2; ++outage) {
        {
            const FullDisk disk;
            EXPECT_FALSE(store().flush());
            EXPECT_FALSE(store().flush());
        }
        EXPECT_TRUE(store().flush());
        EXPECT_TRUE(store().flush());
    }
    // This reason is the system's text for EFBIG, the error of a write beyond a file size limit.
    // The 200 characters saved above make the file long enough to meet it.
    const auto notSaving =
        AllOf(isKind(SaveNotice::Kind::NotSaving), Field(&SaveNotice::reason, "File too large"),
              Field(&SaveNotice::folder, saveFolder()));
    const auto savingAgain = isKind(SaveNotice::Kind::SavingAgain);
    EXPECT_THAT(heard, ElementsAre(notSaving, savingAgain, notSaving, savingAgain));
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("cannot write"), StartsWith("cannot write")));
}

TEST_F(SaveStore, ACopyThatCannotBeWrittenIsToldApartFromASaveThatCannotBe) {
    listen();
    store().saveString("longer than a full disk takes", std::string(200, 'x'));
    const std::filesystem::path copy = savePath() + ".bac";
    std::filesystem::remove(copy);
    // A folder with something in it cannot be replaced by renaming a file over it, so the copy
    // fails while the save beside it can still be written.
    std::filesystem::create_directories(copy / "in the way");
    // The result of flush speaks for the save alone: it is true although no copy was written.
    EXPECT_TRUE(store().flush());
    EXPECT_THAT(savedJson(), HasSubstr("longer than"));
    {
        const FullDisk disk;
        EXPECT_FALSE(store().flush());
    }
    EXPECT_TRUE(store().flush());
    std::filesystem::remove_all(copy);
    EXPECT_TRUE(store().flush());
    // Each of the four flushes gives one notice: the copy blocked, the save blocked too, the save
    // written but the copy still blocked, and both written. SavingAgain therefore waits until the
    // copy works as well.
    EXPECT_THAT(heard, ElementsAre(AllOf(isKind(SaveNotice::Kind::NotCopying),
                                         Field(&SaveNotice::reason, "Is a directory")),
                                   isKind(SaveNotice::Kind::NotSaving), isKind(SaveNotice::Kind::NotCopying),
                                   isKind(SaveNotice::Kind::SavingAgain)));
    log.errors.clear();
}

// The copy is what a start goes on from when the save is lost, so it is synced before it takes the old copy's
// place, as the save is.
TEST_F(SaveStore, TheCopyIsSyncedAsTheSaveIs) {
    writeSave(R"({"gold":4700})");
    replaceFile(copyPath(), R"({"gold":3700})");
    // Only the sync of the copy's temporary file fails. The save with 5200 goes through, and the
    // old copy of 3700 keeps its place instead of giving way to bytes that may not have reached
    // the disk.
    const auto result = withFaults({{Fault::Call::Sync, copyPath() + ".tmp", EIO}}, [] {
        ZelUserDefault::reset();
        std::string told;
        store().listen([&](const SaveNotice& notice) { told += fmt::format("{}; ", notice.reason); });
        store().saveInt("gold", 5200);
        return fmt::format("{}{}", told, store().flush() ? "saved" : "not saved");
    });
    if (!result) GTEST_SKIP() << "this system does not let a process be traced";
    EXPECT_EQ(*result, "Input/output error; saved");
    EXPECT_EQ(store().findInt("gold"), 5200);
    EXPECT_EQ(readFileIfReadable(copyPath()), R"({"gold":3700})");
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
    // A failed save may not leave a debug line that begins like that of a successful one, nor a
    // half-written draft beside the old file.
    EXPECT_THAT(log.debugLines, Not(Contains(StartsWith("save "))));
    EXPECT_FALSE(std::filesystem::exists(savePath() + ".tmp"));
}

TEST_F(SaveStore, AKillAtAnyMomentOfAFlushLeavesTheOldSaveOrTheNew) {
    std::set<std::string> outcomes;
    for (int stops = 0;; ++stops) {
        // Each round puts old on the disk first, so that new exists only in memory when the flush
        // to be killed begins.
        store().saveString("state", "old");
        store().flush();
        store().saveString("state", "new");
        const Fate fate = killAfter(stops, [] { ZelUserDefault::shared()->flush(); });
        if (fate == Fate::Untraceable) GTEST_SKIP() << "this system does not let a process be traced";
        if (fate == Fate::Finished) break;
        ASSERT_EQ(fate, Fate::Killed);
        restart();
        outcomes.insert(store().findString("state").value());
        // The copy must be whole at each kill too, though it may hold the other state than the
        // save does.
        EXPECT_THAT(readFileIfReadable(savePath() + ".bac"),
                    Optional(AnyOf(EndsWith(R"("old"})"), EndsWith(R"("new"})"))));
    }
    // Both states must have turned up, or the kills would not have reached both sides of the
    // moment when the new save takes the old one's place. The set is sorted, hence new before old.
    EXPECT_THAT(outcomes, ElementsAre("new", "old"));
    EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
