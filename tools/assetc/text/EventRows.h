#pragma once

#include <map>
#include <optional>

#include "source/Error.h"
#include "source/Text.h"

namespace assetc {

/// The rows of an event while they still jump to labels, and their numbering.
class EventRows {
public:
    struct Option {
        Place place;
        std::string reward;
        std::string text;
        std::string label;
    };

    void add(std::string command, Words arguments = {});
    void addChoice(std::vector<Option> options);
    void addLabel(const std::string& label);

    /// A jump takes no row, and so no time: the row before it goes straight to the label.
    void addJump(const std::string& label, const Place& place);

    /// The rows as the event player reads them: "number;command;jump;;arguments...".
    Words lines() const;

private:
    struct Step {
        /// 0 for a jump.
        int row = 0;
        std::string command;
        Words arguments;
        std::vector<Option> options;
        std::string label;
        Place place;
    };

    std::string lineOf(std::size_t index) const;
    int rowAt(std::size_t index) const;
    std::size_t indexOf(const std::string& label, const Place& place) const;

    std::vector<Step> steps;
    std::map<std::string, std::size_t> labels;
    int rowCount = 0;
};

}  // namespace assetc
