#pragma once

#include <array>
#include <compare>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "event/EventLayer.h"

/// Follows every branch of one script, for the child of the running game, and notes what is wrong with it.
class ScriptCheck {
public:
    /// `childOnStage`: the opener hands the child to the centre of the stage.
    ScriptCheck(int event, bool childOnStage);

    /// Each names the event and the row.
    std::set<std::string> problems;
    /// The story pictures that some branch shows.
    std::set<int> pictures;

private:
    /// What is known when a row begins.
    struct Moment {
        int row = 1;
        /// The character in each slot; 0 for none.
        std::array<int, 3> cast{};
        bool pictureShown = false;

        int& in(Slot slot) { return cast[static_cast<std::size_t>(slot)]; }
        auto operator<=>(const Moment&) const = default;
    };

    void explore(const Moment& moment);
    void findDeadEnds();
    std::vector<int> nextRows(const ScriptRow& row);

    void checkStage(const ScriptRow& row, Moment& moment);
    void checkResources(const ScriptRow& row);
    void checkCharacter(int character, int emote);
    void checkSpeech(const ScriptRow& row);
    void checkRoll(const ScriptRow& row);
    void checkOptions(const ScriptRow& row);
    void checkReward(const std::string& id);
    void checkFile(const std::string& path);
    void require(bool holds, const std::string& problem);

    const int event;
    const std::vector<ScriptRow> rows;
    int rowNumber = 0;
    std::map<Moment, std::vector<Moment>> ways;
};
