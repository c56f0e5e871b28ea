/*
 * Checks the values given at start: a time server's address, the resource folder and the screen's
 * density. A check returns its complaint as text, and an empty text means that the value is
 * accepted, so the tests match a part of the text or its emptiness. The address also goes through
 * parseOptions, which must turn a complaint into an exit status.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "desktop/Folders.h"
#include "desktop/Options.h"
#include "engine/platform/StartChecks.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST(StartArgumentsTest, ATimeServerIsAnHttpAddressWithAHostToWhichPathsCanBeAdded) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:8080", ""},
        {"https://time.example/", ""},
        {"HTTPS://time.example/base", ""},
        {"notaurl", "is not an http:// or https:// address"},
        {"", "is not an http:// or https:// address"},
        {"ftp://time.example", "is not an http:// or https:// address"},
        {"file:///tmp/time", "is not an http:// or https:// address"},
        {"http://", "is not an http:// or https:// address"},
        {"http://a b", "is not an http:// or https:// address"},
        {"http:///h/ok", "names no host"},
        {"http://h/ok?x=", "has a query"},
        {"http://h/ok?", "has a query"},
        {"http://h/ok#part", "has a fragment"},
    };
    for (const auto& [address, complaint] : cases) {
        const char* const arguments[] = {"five-springs", "--time-server", address};
        const Options options = parseOptions(3, arguments);
        const bool taken = *complaint == '\0';
        // An accepted address leaves exitStatus unset; a refused one sets it to EXIT_FAILURE.
        EXPECT_EQ(options.exitStatus, taken ? std::nullopt : std::optional(EXIT_FAILURE)) << address;
        // HasSubstr of an empty text would match any complaint, so an accepted address needs
        // IsEmpty. The Matcher type is spelt out because the two branches differ in type.
        const auto said = taken ? testing::Matcher<std::string>(IsEmpty()) : HasSubstr(complaint);
        EXPECT_THAT(complaintAboutAddress(address), said) << address;
    }
}

TEST(StartArgumentsTest, ResourcesAreAFolderThatHoldsAGame) {
    const ScratchFolder scratch;
    std::filesystem::create_directory(scratch.path / "empty");
    std::ofstream(scratch.path / "a file") << "not pictures";
    std::filesystem::create_directory(scratch.path / "junk");
    std::ofstream(scratch.path / "junk/start_bg.jpg") << "not a picture";
    // From the second row on, the expected text starts with the end of the folder's path and a
    // closing quotation mark, so it also checks that the complaint names the folder.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {"", "names no folder"},
        {scratch.path / "missing", "missing\" does not exist"},
        {scratch.path / "a file", "a file\" is a file, not a folder"},
        {scratch.path / "empty", "empty\" is empty"},
        {scratch.path / "junk", "junk\" holds no game: fonts/LiberationSans-Regular.ttf is missing"},
    };
    for (const auto& [folder, complaint] : cases)
        EXPECT_THAT(complaintAboutResources(folder), HasSubstr(complaint));
    EXPECT_THAT(complaintAboutResources(resourceFolder()), IsEmpty());
}

TEST(StartArgumentsTest, ResourcesLackingAnyOfTheFilesToStartWithAreNamedByIt) {
    // A copy cut short by a full disk leaves files without a byte in them.
    const std::pair<bool, const char*> ways[] = {{false, "is missing"}, {true, "is empty"}};
    for (const std::string_view lacking : kFilesToStartWith) {
        for (const auto& [leftEmpty, said] : ways) {
            // A new folder for each pass, so that no link from the pass before can stand in for
            // the lacking file.
            const ScratchFolder scratch;
            for (const std::string_view name : kFilesToStartWith) {
                // Made for the lacking file too, so that only the file itself is absent and not
                // its folder.
                std::filesystem::create_directories((scratch.path / name).parent_path());
                if (name != lacking) {
                    std::filesystem::create_symlink(std::filesystem::path(resourceFolder()) / name,
                                                    scratch.path / name);
                } else if (leftEmpty) {
                    std::ofstream(scratch.path / name).flush();
                }
            }
            EXPECT_THAT(complaintAboutResources(scratch.path),
                        HasSubstr(fmt::format("holds no game: {} {}", lacking, said)));
        }
    }
}

TEST(StartArgumentsTest, ADensityIsAFiniteNumberAboveNothing) {
    // NaN is neither above nor below 0, so a test for values at or below 0 would let it through,
    // and positive infinity passes a plain comparison as well.
    for (const float refused : {NAN, INFINITY, -INFINITY, 0.0f, -160.0f}) {
        EXPECT_THAT(complaintAboutDotsPerInch(refused),
                    HasSubstr("is not a number of pixels to the inch above 0"))
            << refused;
    }
    for (const float taken : {0.5f, 96.0f, 420.0f}) EXPECT_THAT(complaintAboutDotsPerInch(taken), IsEmpty());
}

}  // namespace
}  // namespace engine
