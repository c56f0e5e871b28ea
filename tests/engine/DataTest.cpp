/*
 * Checks how data is read and kept: property lists, resources, numbers and texts, user defaults,
 * the replacing of files, and random draws. The file tests put an obstacle into the test's folder,
 * then compare both the result and the logged errors. takeErrors hands over the errors logged so
 * far and empties the log, so each call covers only what happened since the one before.
 */
#include <climits>
#include <set>

#include "engine/data/UserDefaults.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/Mishaps.h"

namespace engine {
namespace {

using DataTest = EngineTest;

TEST_F(DataTest, APropertyListKeepsItsOrderAndReadsLeniently) {
    writePropertyList("list.plist",
                      "<dict><key>z</key><array><integer>7</integer><true/></array><key>a</key><string>{3, "
                      "-4.5}</string></dict>");
    const Value& list = director().files().propertyList("list.plist");
    EXPECT_THAT(list.dictionary().keys(), ElementsAre("z", "a"));
    EXPECT_THAT(list["z"].texts(), ElementsAre("7", "1"));
    EXPECT_EQ(toPoint(list["a"].text()), Point(3, -4.5));
    // An index past the end, a key asked of a missing value and a negative index all lead to null,
    // so a chain of lookups needs no checks between its steps.
    EXPECT_TRUE(list["z"].at(2)["deeper"].at(-1).isNull());
}

TEST_F(DataTest, AMalformedPropertyListIsRefusedWithItsNameAndLine) {
    std::string deep = "<plist>\n";
    for (const char* tag : {"<array>", "</array>"}) {
        for (int depth = 0; depth < 5000; ++depth) deep += tag;
    }
    for (const std::string& xml :
         {std::string("<plist>\n<dict></plist>"), std::string("<plist><dict>\n<key>a</key></dict></plist>"),
          std::string("<plist><array>\n<thing/></array></plist>"), deep + "</plist>"}) {
        EXPECT_FALSE(parsePropertyList(xml, "bad.plist"));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("bad.plist:2:")));
    }
}

// A caller may try a resource that is not there and take another, but one that is there and cannot be read
// is a fault of the installation.
TEST_F(DataTest, AResourceThatCannotBeReadIsLoggedWithWhyAndAMissingOneIsLeftToTheCaller) {
    writePropertyList("locked.plist", "<array/>");
    {
        const UnreadableFile locked(folder + "/locked.plist");
        EXPECT_FALSE(director().files().read("locked.plist"));
        EXPECT_TRUE(director().files().propertyList("locked.plist").isNull());
    }
    // One error comes from read and one from propertyList, which does not go on to call the file
    // missing.
    const auto unreadable = HasSubstr("cannot read " + folder + "/locked.plist: Permission denied");
    EXPECT_THAT(takeErrors(), ElementsAre(unreadable, unreadable));

    EXPECT_FALSE(director().files().read("none.plist"));
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_TRUE(director().files().propertyList("none.plist").isNull());
    EXPECT_THAT(takeErrors(), ElementsAre("missing property list none.plist"));
}

// Files beside the save are read no further than a limit far above what the game writes; a resource, a
// font for one, may be larger than that.
TEST_F(DataTest, AResourceLargerThanAnyFileBesideTheSaveIsReadWhole) {
    const std::string name = "large.ttf";
    replaceFile(folder + "/" + name, "");
    // Extending the empty file fills it with zeros to one byte past the limit, without a buffer of
    // that size here.
    std::filesystem::resize_file(folder + "/" + name, kLargestFileBeside + 1);
    const auto bytes = director().files().read(name);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), kLargestFileBeside + 1);
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(DataTest, NumbersInTextsNeverOverflow) {
    // Reading stops at the first character that cannot belong to a whole number, so -3.9 gives -3,
    // and a number out of range gives the nearest int. toFloat instead gives 0 for what is not
    // finite as a float, such as 1e99.
    const std::pair<const char*, int> cases[] = {
        {" +12ab", 12},           {"-3.9", -3}, {"", 0}, {"x1", 0}, {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN}};
    for (const auto& [text, number] : cases) EXPECT_EQ(toInt(text), number) << text;
    for (const char* text : {"nan", "inf", "1e99"}) EXPECT_EQ(toFloat(text), 0) << text;
}

TEST_F(DataTest, ATextLosesTheWhiteSpaceAtItsEndsAndKeepsTheRest) {
    // The wide spaces take two or three bytes in UTF-8, so they must be recognised as whole
    // characters. A text of nothing but spaces ends up empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Wilhelmina ", "Wilhelmina"},
        {" \t\r\nMila Rose\n", "Mila Rose"},
        {"\u00A0\u2003Anna\u202F\u3000", "Anna"},
        {"\u3000\u2000 \u205F", ""},
        {"", ""},
        {"Noà", "Noà"},  // Its last byte is that of a no-break space.
        {"春 夏", "春 夏"},
    };
    for (const auto& [text, kept] : cases) EXPECT_EQ(withoutEndSpaces(text), kept) << text;
}

TEST_F(DataTest, UserDefaultsSurviveARestartAndAFailedWriteKeepsTheOldFile) {
    director().userDefaults().setBool("talks", false);
    ASSERT_TRUE(director().userDefaults().flush());
    // A folder in the place of the draft makes the write fail before the old file is touched.
    std::filesystem::create_directory(folder + "/UserDefaults.xml.tmp");
    director().userDefaults().setBool("talks", true);
    EXPECT_FALSE(director().userDefaults().flush());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("UserDefaults.xml")));

    start({200, 300});
    // The fallback is true, so false can only have come from the file that the first flush wrote.
    EXPECT_FALSE(director().userDefaults().getBool("talks", true));
}

TEST_F(DataTest, UserDefaultsThatCannotBeWrittenAreLoggedOnceAnOutage) {
    const std::string obstacle = folder + "/UserDefaults.xml.tmp";
    for (int outage = 0; outage < 2; ++outage) {
        std::filesystem::create_directory(obstacle);
        // With a file inside, the folder cannot be cleared by a plain remove, so it stays in the
        // way until remove_all.
        replaceFile(obstacle + "/in the way", "");
        EXPECT_FALSE(director().userDefaults().flush());
        EXPECT_FALSE(director().userDefaults().flush());
        EXPECT_THAT(takeErrors(),
                    ElementsAre(testing::StartsWith("cannot write " + folder + "/UserDefaults.xml:")));
        std::filesystem::remove_all(obstacle);
        // A flush that works ends the outage, so the failure in the next round is logged again.
        EXPECT_TRUE(director().userDefaults().flush());
    }
}

// A sync that fails after the rename leaves the new content in the file's place, and says so apart from a
// failure that leaves the old file.
TEST_F(DataTest, AReplaceTellsWhetherTheNewContentTookTheFilesPlace) {
    using enum Fault::Call;
    const std::string file = folder + "/kept.txt";
    const std::string draft = file + ".tmp";
    // The draft is opened and synced before the rename and the folder after it, so a fault on the
    // draft leaves the old content and one on the folder the new. EINVAL from syncing the folder
    // counts as no error.
    const std::pair<Fault, std::string> cases[] = {
        {{Sync, folder, EIO}, "in place, Input/output error; holds new"},
        {{Open, folder, EACCES}, "in place, Permission denied; holds new"},
        {{Sync, draft, EIO}, "not in place, Input/output error; holds old"},
        {{Open, draft, ENOSPC}, "not in place, No space left on device; holds old"},
        {{Sync, folder, EINVAL}, "in place, no error; holds new"},
    };
    for (const auto& [fault, gives] : cases) {
        SCOPED_TRACE(gives);
        replaceFile(file, "old");
        const auto result = withFaults({fault}, [&] {
            const Replacement replaced = replaceFile(file, "new");
            return fmt::format("{}, {}", replaced.inPlace ? "in place" : "not in place",
                               replaced.error ? replaced.error.message() : "no error");
        });
        if (!result) GTEST_SKIP() << "this system does not let a process be traced";
        // The file is read once withFaults has returned, so this shows what a later reader finds
        // and not what replaceFile reported.
        EXPECT_EQ(fmt::format("{}; holds {}", *result, readFileIfReadable(file).value_or("nothing")), gives);
        EXPECT_FALSE(std::filesystem::exists(draft));
    }
}

// Asked before each purchase, so it writes nothing; it foresees what would stop a replace but a full disk.
TEST_F(DataTest, WhetherAFileCouldBeReplacedIsAskedWithoutWritingAnything) {
    namespace fs = std::filesystem;
    const std::string saves = folder + "/saves";
    const std::string file = saves + "/kept.txt";
    // The first row leaves the save folder missing altogether, which must not count as an
    // obstacle. The others put a folder or a file where something of the other kind belongs.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] {}, "no error"},
        {[&] { fs::create_directories(saves); }, "no error"},
        {[&] { fs::create_directories(file); }, "Is a directory"},
        {[&] { fs::create_directories(file + ".tmp"); }, "Is a directory"},
        {[&] { replaceFile(saves, "a file in the folder's place"); }, "Not a directory"},
    };
    for (const auto& [prepare, gives] : cases) {
        SCOPED_TRACE(gives);
        fs::remove_all(saves);
        prepare();
        // Counts the entries at every depth, with {} as the end iterator; a draft or a folder left
        // behind by the question would change the number.
        const auto before = std::distance(fs::recursive_directory_iterator(folder), {});
        const std::error_code error = whyCannotReplace(file);
        EXPECT_EQ(error ? error.message() : "no error", gives);
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder), {}), before);
    }
    fs::remove_all(saves);
    fs::create_directories(saves);
    const ReadOnlyFolder readOnly(saves);
    EXPECT_EQ(whyCannotReplace(file).message(), "Permission denied");
}

TEST(RandomTest, NeighbouringSeedsGiveMixedFirstDrawsWithinTheBounds) {
    int counts[4] = {};
    for (int seed = 0; seed < 4000; ++seed) ++counts[Random(1'700'000'000 + seed).next() % 4];
    // An even spread of 4000 draws over four remainders is 1000 each, and each may be off by less
    // than 100.
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));

    Random random;
    std::set<int> drawn;
    // The larger bound comes first, and both bounds belong to the range. The chance that 100 draws
    // miss one of the three values is about 3 * (2/3)^100, practically none.
    for (int draw = 0; draw < 100; ++draw) drawn.insert(random.between(1, -1));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace engine
