#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "desktop/Options.h"
#include "engine/platform/StartChecks.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST(StartArgumentsTest, ATimeServerIsAnHttpAddressWithAHost) {
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8080", true},
        {"https://time.example/", true},
        {"HTTPS://time.example/base", true},
        {"notaurl", false},
        {"", false},
        {"ftp://time.example", false},
        {"file:///tmp/time", false},
        {"http://", false},
        {"http://a b", false},
    };
    for (const auto& [address, taken] : cases) {
        const char* const arguments[] = {"five-springs", "--time-server", address};
        const Options options = parseOptions(3, arguments);
        EXPECT_EQ(options.exitStatus, taken ? std::nullopt : std::optional(EXIT_FAILURE)) << address;
    }
}

TEST(StartArgumentsTest, ResourcesAreAFolderThatHoldsSomething) {
    const ScratchFolder scratch;
    std::filesystem::create_directory(scratch.path / "empty");
    std::ofstream(scratch.path / "a file") << "not pictures";
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {"", "names no folder"},
        {scratch.path / "missing", "missing\" does not exist"},
        {scratch.path / "a file", "a file\" is a file, not a folder"},
        {scratch.path / "empty", "empty\" is empty"},
    };
    for (const auto& [folder, complaint] : cases)
        EXPECT_THAT(complaintAboutResources(folder), HasSubstr(complaint));
    EXPECT_THAT(complaintAboutResources(scratch.path), IsEmpty());
}

TEST(StartArgumentsTest, ADensityIsAFiniteNumberAboveNothing) {
    for (const float refused : {NAN, INFINITY, -INFINITY, 0.0f, -160.0f}) {
        EXPECT_THAT(complaintAboutDotsPerInch(refused),
                    HasSubstr("is not a number of pixels to the inch above 0"))
            << refused;
    }
    for (const float taken : {0.5f, 96.0f, 420.0f}) EXPECT_THAT(complaintAboutDotsPerInch(taken), IsEmpty());
}

}  // namespace
}  // namespace engine
