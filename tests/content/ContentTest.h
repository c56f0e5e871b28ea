#pragma once

#include <set>
#include <string>
#include <tuple>

#include "tests/support/GameTest.h"

/// A check of the built resources, run for a daughter and a son at both ages. The family has the longest
/// names that the naming form takes.
class ContentTest : public GameTest, public testing::WithParamInterface<std::tuple<int, int>> {
public:
    /// The ids of all scripts that this child can read.
    static std::set<int> scriptIds();

protected:
    void SetUp() override;

    static bool hasReward(std::string_view row) { return manager().rewardTable.contains(row); }
};
