/*
 * Checks how UserDefaults treats its file: what it reads, when a flush writes, what is set aside
 * as damaged and which errors are logged. startAndFlush() plays one run of the game and folds the
 * outcome into a single text, state first and errors after it, so that a run under withFaults()
 * gives the same kind of result as a direct call. The table test puts the file in one condition
 * after another, compares that text and then looks at the folder itself. The last two tests cover
 * repeated damage and a very long file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/data/Files.h"
#include "engine/data/UserDefaults.h"
#include "tests/support/Mishaps.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

using testing::ContainsRegex;
using testing::ElementsAreArray;
using testing::Matcher;

constexpr char kName[] = "UserDefaults.xml";

/// Whether a switch is on, off or not in the file.
std::string describe(const UserDefaults& settings, const char* key) {
    // Asks twice with opposite defaults. A stored switch gives the same answer both times, while a
    // missing one gives back each default, true and then false, and so counts as unset.
    const bool on = settings.getBool(key, true);
    if (on != settings.getBool(key, false)) return "unset";
    return on ? "on" : "off";
}

// A newline at the end adds no empty line, and an empty text gives no lines at all, so callers
// must check before they take the first.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// The settings file in a folder of its own, started on and flushed as a run of the game does.
class SettingsFile : public testing::Test {
protected:
    std::string folder() const { return scratch.path.string() + '/'; }
    std::string path() const { return folder() + kName; }

    /// What a file with "a" on and "b" off holds, as a flush writes it.
    std::string wholeFile() const {
        // Lets UserDefaults write the file, so the cases below start from its real format, and
        // then removes it so that the folder is empty again.
        UserDefaults settings(path());
        settings.setBool("a", true);
        settings.setBool("b", false);
        EXPECT_TRUE(settings.flush());
        std::string bytes = readFileIfReadable(path()).value();
        std::filesystem::remove(path());
        return bytes;
    }

    /// Starts on the file, turns "c" on and flushes twice. Gives the switches "a" and "b" as found, whether
    /// the flushes wrote, and then a line for each error, the folder left out.
    std::string startAndFlush() const {
        // Must exist before the settings do, because the constructor reads the file and may
        // already log errors.
        const LogCapture log;
        UserDefaults settings(path());
        std::string seen = fmt::format("a {}, b {}", describe(settings, "a"), describe(settings, "b"));
        settings.setBool("c", true);
        const bool written = settings.flush();
        // The outcome must hold for the whole run: a refused flush is refused again. Since the
        // table lists each expected error once, the second refusal must not log another line
        // either.
        EXPECT_EQ(settings.flush(), written);
        seen += written ? "; written" : "; not written";
        for (std::string error : log.errors) {
            // The scratch folder's path is cut out wherever it occurs, so that the expected
            // patterns can start at the file's name. Each turn shortens the text, so the loop
            // ends.
            for (std::size_t at; (at = error.find(folder())) != std::string::npos;)
                error.erase(at, folder().size());
            seen += '\n' + error;
        }
        return seen;
    }

    /// Every file in the folder, by name.
    std::map<std::string, std::string> files() const {
        // Sorted by name, so two snapshots can be compared whatever order the folder is listed in.
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(scratch.path)) {
            found[entry.path().filename()] = readFileIfReadable(entry.path()).value_or("(unreadable)");
        }
        return found;
    }

    const ScratchFolder scratch;
};

TEST_F(SettingsFile, WhatItHeldIsNeverWrittenOverAndADamagedOneIsKeptAside) {
    using enum Fault::Call;
    enum class Mishap { None, Unreadable, ReadOnlyFolder };
    struct Case {
        const char* what;
        std::optional<std::string> file;  ///< Nothing for no file.
        // Calls on the file that are made to fail, with the error they give. The rows that fail
        // "for a moment" add a 2 and still expect the switches to be read, so loading has to try
        // again.
        std::vector<Fault> faults;
        Mishap mishap;
        std::string gives;  ///< Its first line; the others are matched by `errors`.
        std::vector<std::string> errors;
        std::string keptAs;  ///< The name beside it that then holds what it held.
    };
    const std::string whole = wholeFile();
    // Ends within the second entry, right after `<switch ke`. The entry for "a" is complete and is
    // still used, and the damage is reported at the end of the text.
    const std::string cut = whole.substr(0, whole.find("<switch key=\"b\"") + 10);
    std::string nonsense = whole;
    // The first "false" belongs to "b", since "a" is on. The new word is as long as the old one,
    // so no offset in the file moves.
    nonsense.replace(nonsense.find("false"), 5, "maybe");
    const std::string file = path();
    const std::string damaged = "UserDefaults.xml is damaged: ";
    const Case cases[] = {
        {"missing", std::nullopt, {}, Mishap::None, "a unset, b unset; written", {}, ""},
        {"unreadable for a moment",
         whole,
         {{Open, file, EIO, 2}},
         Mishap::None,
         "a on, b off; written",
         {},
         ""},
        {"cut off for a moment", whole, {{Read, file, EIO, 2}}, Mishap::None, "a on, b off; written", {}, ""},
        {"unreadable for the run",
         whole,
         {},
         Mishap::Unreadable,
         "a unset, b unset; not written",
         {"^cannot read UserDefaults.xml: Permission denied; it is not written over in this run$",
          "^UserDefaults.xml is not written"},
         ""},
        {"cut off for the run",
         whole,
         {{Read, file, EIO}},
         Mishap::None,
         "a unset, b unset; not written",
         {"^cannot read UserDefaults.xml: Input/output error;", "^UserDefaults.xml is not written"},
         ""},
        {"damaged",
         "\x89PNG",
         {},
         Mishap::None,
         "a unset, b unset; written",
         {damaged + ".* at byte 4; it is kept as UserDefaults.xml.damaged,"},
         "UserDefaults.xml.damaged"},
        {"cut short",
         cut,
         {},
         Mishap::None,
         "a on, b unset; written",
         {damaged + ".* at byte " + std::to_string(cut.size()) + ";"},
         "UserDefaults.xml.damaged"},
        {"with a switch that is neither true nor false",
         nonsense,
         {},
         Mishap::None,
         "a on, b unset; written",
         {damaged + "an entry .* at byte " + std::to_string(nonsense.find("switch key=\"b\"")) + ";"},
         "UserDefaults.xml.damaged"},
        {"damaged in a folder where nothing can be set aside",
         "\x89PNG",
         {},
         Mishap::ReadOnlyFolder,
         "a unset, b unset; not written",
         {damaged + ".*, and cannot be set aside as UserDefaults.xml.damaged \\(Permission denied\\)",
          "^UserDefaults.xml is not written"},
         ""},
    };
    // Remembered until the end because GTEST_SKIP leaves the test at once; this way the rows
    // without faults are still checked.
    bool untraced = false;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A new folder for each row, or a file set aside by an earlier row would make the next one
        // take the name ending in "damaged2".
        std::filesystem::remove_all(scratch.path);
        std::filesystem::create_directory(scratch.path);
        if (each.file) replaceFile(file, *each.file);
        // Taken before the mishap begins, while the file can still be read.
        const auto before = files();
        std::optional<std::string> result;
        {
            // Both mishaps are held by objects that end with this block, before the folder is
            // compared or cleared.
            std::optional<UnreadableFile> unreadable;
            std::optional<ReadOnlyFolder> readOnly;
            if (each.mishap == Mishap::Unreadable) unreadable.emplace(file);
            if (each.mishap == Mishap::ReadOnlyFolder) readOnly.emplace(scratch.path);
            result = each.faults.empty() ? startAndFlush()
                                         : withFaults(each.faults, [&] { return startAndFlush(); });
        }
        if (!result) {
            untraced = true;
            continue;
        }
        const std::vector<std::string> lines = linesOf(*result);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), each.gives);
        const std::vector<std::string> errors(lines.begin() + 1, lines.end());
        std::vector<Matcher<std::string>> matchers;
        // The patterns are searched for rather than matched in full, so `^` is what ties one to
        // the start of an error. The number and order of the errors must agree too.
        for (const std::string& pattern : each.errors) matchers.push_back(ContainsRegex(pattern));
        EXPECT_THAT(errors, ElementsAreArray(matchers));

        // Nothing in the folder may differ after a refused flush: the old bytes are still there,
        // and no new file lies beside them.
        if (each.gives.ends_with("not written")) {
            EXPECT_EQ(files(), before);
            continue;
        }
        if (!each.keptAs.empty()) {
            EXPECT_EQ(readFileIfReadable(folder() + each.keptAs), each.file);
        }
        const LogCapture log;
        // Loads what the run left behind. Whatever the run could read must have survived the
        // rewrite: after the cut file, "a" is still on and "b" still unset, with "c" added and no
        // damage left to report.
        const UserDefaults written(file);
        EXPECT_EQ(fmt::format("a {}, b {}; written", describe(written, "a"), describe(written, "b")),
                  each.gives);
        EXPECT_EQ(describe(written, "c"), "on");
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }
    if (untraced) GTEST_SKIP() << "this system does not let a process be traced";
}

TEST_F(SettingsFile, ASecondDamagedFileIsKeptBesideTheFirst) {
    // Takes the first name for a damaged file, so the next one must move on to another name
    // instead of replacing it.
    replaceFile(path() + ".damaged", "the first");
    replaceFile(path(), "the second");
    EXPECT_THAT(startAndFlush(), ContainsRegex("kept as UserDefaults.xml.damaged2,"));
    EXPECT_EQ(readFileIfReadable(path() + ".damaged"), "the first");
    EXPECT_EQ(readFileIfReadable(path() + ".damaged2"), "the second");
}

// One switch for each pack and each scene seen makes a long file; a key set twice keeps its first place.
TEST_F(SettingsFile, AFileOfManySwitchesIsReadWholeInItsOrder) {
    constexpr int kSwitches = 100'000;
    {
        UserDefaults settings(path());
        for (int index = 0; index < kSwitches; ++index)
            settings.setBool(fmt::format("s{}", index), index % 3 == 0);
        // Index 1 is not a multiple of 3, so "s1" was stored as off. Turning it on must change
        // that entry and not append another.
        settings.setBool("s1", true);
        ASSERT_TRUE(settings.flush());
    }
    const std::string written = readFileIfReadable(path()).value();
    UserDefaults settings(path());
    EXPECT_TRUE(settings.getBool("s0"));
    EXPECT_TRUE(settings.getBool("s1"));
    // The default is true, so a false answer proves that the switch was stored as off and not
    // lost.
    EXPECT_FALSE(settings.getBool("s2", true));
    // 99,999 is a multiple of 3, so the last switch is on, and finding it shows that the file was
    // read to its end.
    EXPECT_TRUE(settings.getBool(fmt::format("s{}", kSwitches - 1)));
    ASSERT_TRUE(settings.flush());
    EXPECT_EQ(readFileIfReadable(path()), written);
    // The quotes belong to the search, so "s10" and its like do not match. Equal first and last
    // places mean a single entry.
    EXPECT_EQ(written.find(R"("s1")"), written.rfind(R"("s1")"));
    EXPECT_LT(written.find(R"("s1")"), written.find(R"("s2")"));
}

}  // namespace
}  // namespace engine
