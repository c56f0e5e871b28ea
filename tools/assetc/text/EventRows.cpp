/*
 * Collects an event's steps and turns them into numbered rows once they are all known. A label
 * holds the index of the step that comes after it, and a jump is a step with row 0. Both are
 * resolved in lines(), so it must be called after the last step has been added.
 */
#include "text/EventRows.h"

#include "text/Table.h"

namespace assetc {

constexpr std::size_t kArgumentColumns = 5;

void EventRows::add(std::string command, Words arguments) {
    for (const std::string& argument : arguments) checkedCell(argument);
    steps.push_back({++rowCount, std::move(command), std::move(arguments)});
}

void EventRows::addChoice(std::vector<Option> options) {
    add("choose");
    steps.back().options = std::move(options);
}

void EventRows::addLabel(const std::string& label) {
    if (!labels.try_emplace(label, steps.size()).second)
        throw Mistake("the label \"{}\" is used twice", label);
}

void EventRows::addJump(const std::string& label, const Place& place) {
    // The player always starts at row 1, and passes over a command that it does not know.
    if (rowCount == 0) {
        add("start");
        // Labels set so far point at index 0, which is now the start row; they move to index 1,
        // the jump about to be added.
        for (auto& [name, index] : labels) index = steps.size();
    }
    steps.push_back({.label = label, .place = place});
}

Words EventRows::lines() const {
    Words lines;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].row != 0) lines.push_back(lineOf(i));
    }
    return lines;
}

std::string EventRows::lineOf(std::size_t index) const {
    const Step& step = steps[index];
    Words arguments = step.arguments;
    for (const Option& option : step.options) {
        arguments.push_back(fmt::format("{}||{}||{}", option.reward, option.text,
                                        rowAt(indexOf(option.label, option.place))));
    }
    arguments.resize(kArgumentColumns);

    // A choice's own jump would override its options'.
    const bool goesOn = step.command != "fin" && step.options.empty();
    // A row that leads to its successor writes 0: row 3 writes 0 if row 4 follows, but 7 if a jump
    // to row 7 follows. The last step must be a fin, a choice or a jump, as at() throws past the
    // end.
    const int next = goesOn ? rowAt(index + 1) : 0;
    return fmt::format("{};{};{};;{}", step.row, step.command, next == step.row + 1 ? 0 : next,
                       join(arguments, ";"));
}

int EventRows::rowAt(std::size_t index) const {
    for (std::size_t hops = 0; steps.at(index).row == 0; ++hops) {
        // A chain without a circle meets a jump at most once, so it cannot take more hops than
        // there are steps.
        if (hops > steps.size()) throw SourceError(steps[index].place, "this jump goes round in a circle");
        index = indexOf(steps[index].label, steps[index].place);
    }
    return steps[index].row;
}

std::size_t EventRows::indexOf(const std::string& label, const Place& place) const {
    if (!labels.contains(label))
        throw SourceError(place, fmt::format("this event has no label \"{}\"", label));
    return labels.at(label);
}

}  // namespace assetc
