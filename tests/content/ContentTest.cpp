/*
 * Begins a new game for each pairing of sex and age, and lists the script ids that the resulting
 * child can read.
 */
#include "tests/content/ContentTest.h"

void ContentTest::SetUp() {
    beginGame([](Player& profile) {
        // The parameter is a tuple of sex and age, in the order in which Combine lists them below.
        std::tie(profile.childSex, profile.age) = GetParam();
        profile.name = "Wilhelmmina";
        profile.call = "Grandmamama";
    });
}

std::set<int> ContentTest::scriptIds() {
    std::set<int> ids;
    for (const auto& file :
         std::filesystem::directory_iterator(director().files().resourcePath("ios_en/csv"))) {
        const std::string name = file.path().stem();
        // Names that do not read as a number are skipped. A daughter ignores the "_boy" files, and
        // for a son the set merges both versions of a script.
        if (toInt(name) != 0 && !(player().isGirl() && name.ends_with("_boy"))) ids.insert(toInt(name));
    }
    return ids;
}

static std::string describeChild(const testing::TestParamInfo<ContentTest::ParamType>& child) {
    const auto [sex, age] = child.param;
    // GoogleTest needs a distinct name for each parameter, here such as "Girl12".
    return fmt::format("{}{}", sex == kMale ? "Boy" : "Girl", age);
}

INSTANTIATE_TEST_SUITE_P(Child, ContentTest,
                         testing::Combine(testing::Values(kFemale, kMale), testing::Values(12, 14)),
                         describeChild);
