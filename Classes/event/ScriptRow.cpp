/*
 * Reads one row of an event script as typed values. A table pairs each command word with the
 * number of arguments it reads, and both the command lookup and the completeness check go through
 * it. The readers take an argument's number from 0 and shift it past the leading columns;
 * isComplete tells beforehand whether those columns exist.
 */
#include "event/ScriptRow.h"

#include <algorithm>

#include "core/DaxUtils.h"
#include "core/Prelude.h"

namespace {

constexpr int kCommandColumn = 1;
constexpr int kJumpColumn = 2;
constexpr int kFirstArgument = 4;
constexpr std::size_t kRollLineBytes = 33;

struct CommandForm {
    std::string_view word;
    Command command;
    int arguments;
};
constexpr CommandForm kForms[] = {
    {"scene", Command::Scene, 1}, {"music", Command::Music, 1},   {"emote", Command::Emote, 2},
    {"move", Command::Move, 2},   {"in", Command::In, 5},         {"out", Command::Out, 2},
    {"say", Command::Say, 2},     {"word", Command::Word, 1},     {"cgin", Command::CgIn, 1},
    {"cgout", Command::CgOut, 0}, {"reward", Command::Reward, 1}, {"choose", Command::Choose, kMostOptions},
    {"fin", Command::Fin, 0},
};

CommandForm formOf(const TextList& columns) {
    // The match is exact, and case counts.
    const auto* form = std::ranges::find(kForms, columns.text(kCommandColumn), &CommandForm::word);
    return form == std::end(kForms) ? CommandForm{"", Command::Unknown, 0} : *form;
}

}  // namespace

Slot slotNamed(std::string_view name) {
    if (name == "left") return Slot::Left;
    return name == "right" ? Slot::Right : Slot::Centre;
}

Command ScriptRow::command() const {
    return formOf(columns).command;
}

int ScriptRow::jump() const {
    return columns.integer(kJumpColumn);
}

bool ScriptRow::isComplete() const {
    const int arguments = formOf(columns).arguments;
    // A command without arguments needs the columns up to the jump, 3 in all; "say" with its 2
    // needs 4 + 2 = 6.
    return std::ssize(columns) >= (arguments == 0 ? kJumpColumn + 1 : kFirstArgument + arguments);
}

const std::string& ScriptRow::text(int argument) const {
    return columns.text(kFirstArgument + argument);
}

int ScriptRow::number(int argument) const {
    return toInt(text(argument));
}

Slot ScriptRow::slot(int argument) const {
    return slotNamed(text(argument));
}

TextList ScriptRow::pieces(int argument) const {
    return DaxUtils::split(text(argument), "|");
}

std::optional<ScriptOption> ScriptRow::option(int argument) const {
    const TextList parts = DaxUtils::split(text(argument), "||");
    // Exactly three parts are needed: "0||Yes||12" gives reward row 0, the text Yes and the jump
    // 12.
    if (parts.size() != 3) return std::nullopt;
    return ScriptOption{.rewardRow = parts[0], .text = parts[1], .jump = parts.integer(2)};
}

TextList rollLinesOf(std::string_view paragraph) {
    // One line to begin with keeps back() valid, so an empty paragraph yields a single empty line.
    TextList lines(1);
    for (const std::string_view character : characters(paragraph)) {
        // Sizes are in bytes: of characters that take 3 bytes each, 11 fill a line and the twelfth
        // opens the next.
        if (lines.back().size() + character.size() > kRollLineBytes) lines.emplace_back();
        lines.back() += character;
    }
    return lines;
}

std::string sceneBackground(std::string_view name) {
    return fmt::format("map/bg_{}.jpg", name);
}

std::string storyPicture(int id) {
    return fmt::format("CG/cg_{}.jpg", id);
}
