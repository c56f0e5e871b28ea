#pragma once

#include "pipeline/Plan.h"
#include "text/Table.h"

namespace assetc {

/// All the data tables and word lists, and the reward rows that scripts add.
class Tables {
public:
    Tables(const fs::path& folder, Plan& plan);

    /// The id of a reward row with these changes; equal rewards share a row.
    std::string allotReward(Settings changes, const Place& place);
    bool hasReward(const std::string& id) const;

    /// Reads the reward table for as long as this object lives.
    Values::RewardReader rewardReader() const;

    void addOutputs(Plan& plan) const;

private:
    struct Forms {
        Place place;
        Table girl;
        Table boy;
    };

    const Table& rewards() const;

    fs::path folder;
    std::map<std::string, Forms> byName;
    std::map<Settings, std::string> allotted;
};

}  // namespace assetc
