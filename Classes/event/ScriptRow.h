#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/TextList.h"

/// What a row of an event script does. A word that is none of these is `Unknown`, and is passed over.
enum class Command {
    Scene,
    Music,
    Emote,
    Move,
    In,
    Out,
    Say,
    Word,
    CgIn,
    CgOut,
    Reward,
    Choose,
    Fin,
    Unknown
};

/// The three places on the stage. They also serve as the sides of entrances and exits.
enum class Slot { Left, Centre, Right };

/// "left", "right", or any other text for the centre.
Slot slotNamed(std::string_view name);

inline constexpr int kMostOptions = 3;

/// One answer of a "choose" row.
struct ScriptOption {
    std::string rewardRow;  ///< 0 for none.
    std::string text;
    int jump = 0;  ///< The row to go on with, counted from 1; 0 for the next.
};

/// One row of an event script: "(unused);command;jump;(unused);arguments...".
class ScriptRow {
public:
    ScriptRow() = default;
    explicit ScriptRow(TextList columns) : columns(std::move(columns)) {}

    Command command() const;
    /// The row to go on with, counted from 1; 0 for the next.
    int jump() const;
    /// Whether the row has every column that its command reads.
    bool isComplete() const;

    // Arguments count from 0.
    const std::string& text(int argument) const;
    int number(int argument) const;
    Slot slot(int argument) const;
    /// The sentences of a "say" row or the paragraphs of a "word" row.
    TextList pieces(int argument) const;
    std::optional<ScriptOption> option(int argument) const;

private:
    TextList columns;
};

/// Cuts a paragraph of a "word" row into lines of at most 33 bytes, never inside a character.
TextList rollLinesOf(std::string_view paragraph);

std::string sceneBackground(std::string_view name);
std::string storyPicture(int id);
