/*
 * Compiles the outline of an event into rows in one pass from top to bottom. Along with the rows
 * it tracks who stands in which slot and whether anything leads to the current line. Jumps note
 * the stage for their label, so that checks after the label start from the right people. This
 * state gathers in the members and is not reset by compile, so an object is meant for one body.
 */
#include "text/EventCompiler.h"

#include <algorithm>

namespace assetc {
namespace {

constexpr std::size_t kMostOptions = 3;
constexpr char kNarrator[] = "aside";
constexpr char kUnreadAge[] = "0";
/// Whoever enters without an emote shows the first: the child has no face without one.
constexpr char kFirstEmote[] = "1";

bool isSlot(std::string_view word) {
    return word == "left" || word == "centre" || word == "right";
}

const std::string& checkedSide(const std::string& word) {
    if (word != "left" && word != "right") throw Mistake("expected left or right, found \"{}\"", word);
    return word;
}

// The centre counts as nearest to the right.
std::string nearestSide(std::string_view slot) {
    return slot == "left" ? "left" : "right";
}

/// "odo" or "odo (laugh)".
bool isSpeaker(std::string_view text) {
    return text == firstWord(text) || (afterFirstWord(text).starts_with('(') && text.ends_with(')'));
}

/// The text without the spaces round each "|".
std::string sentences(std::string_view text) {
    Words pieces = split(text, '|');
    for (std::string& piece : pieces) piece = std::string(trim(piece));
    return join(pieces, "|");
}

}  // namespace

Words EventCompiler::compile(const Outline& body) {
    addBlock(body);
    // A script that runs off its end still needs a closing row; one that ended or jumped away does
    // not.
    if (reachable) rows.add("fin");
    return rows.lines();
}

void EventCompiler::addBlock(const Outline& block) {
    for (const Line& line : block) at(line.place, [&] { addLine(line); });
}

void EventCompiler::addLine(const Line& line) {
    const std::string_view text = line.text;
    const std::string verb(firstWord(text));
    // After an "end", a "goto" or a choice whose blocks all lead away, only a label can make lines
    // reachable again.
    if (!reachable && verb != "label") throw Mistake("nothing leads to this line");
    if (text == "choose") return addChoice(line);

    const auto colon = text.find(':');
    // Tested before the colon is looked at, so the text of a "roll" may hold one.
    if (verb == "roll") {
        rows.add("word", {sentences(afterFirstWord(text))});
    } else if (colon != kNowhere && isSpeaker(text.substr(0, colon))) {
        addSpeech(text.substr(0, colon), text.substr(colon + 1));
    } else {
        addDirection(verb, wordsOf(afterFirstWord(text)), line.place);
    }
    // Below anything but a choice, indentation has no meaning: the lines simply follow.
    addBlock(line.block);
}

void EventCompiler::addDirection(const std::string& verb, const Words& arguments, const Place& place) {
    // A direction matches by its name and its number of words together. The order of the tests
    // counts: "picture off" must come before the general "picture", which would try to read "off"
    // as a number.
    const auto is = [&](std::string_view name, std::size_t fewest, std::size_t most) {
        return verb == name && arguments.size() >= fewest && arguments.size() <= most;
    };
    if (is("scene", 1, 1)) return rows.add("scene", arguments);
    if (is("music", 1, 1)) return rows.add("music", {std::to_string(toInteger(arguments[0]))});
    if (is("picture", 1, 1) && arguments[0] == "off") return rows.add("cgout");
    if (is("picture", 1, 1)) return rows.add("cgin", {std::to_string(toInteger(arguments[0]))});
    if (is("enter", 2, 5)) return enter(arguments);
    // Puts somebody on the tracked stage without adding a row.
    if (is("present", 2, 2)) return occupy(arguments[1], cast.character(arguments[0]));
    if (is("exit", 1, 2)) return exit(arguments);
    if (is("move", 2, 2)) return move(arguments[0], arguments[1]);
    if (is("emote", 2, 2)) return rows.add("emote", {slotOf(arguments[0]), cast.emote(arguments[1])});
    if (is("reward", 1, SIZE_MAX)) return rows.add("reward", {rewardRow(arguments, place)});
    if (is("label", 1, 1)) return markLabel(arguments[0]);
    if (is("goto", 1, 1)) return jumpTo(arguments[0], place);
    if (!is("end", 0, 0))
        throw Mistake("there is no direction \"{}\" with {} words after it", verb, arguments.size());
    rows.add("fin");
    reachable = false;
}

void EventCompiler::addSpeech(std::string_view speaker, std::string_view text) {
    const std::string name(firstWord(speaker));
    if (const std::string_view face = afterFirstWord(speaker); !face.empty()) {
        // The substring takes the brackets off "(laugh)". A speaker with an emote must be on the
        // stage, since the row needs a slot; one without may speak from anywhere.
        rows.add("emote", {slotOf(name), cast.emote(std::string(face.substr(1, face.size() - 2)))});
    }
    rows.add("say", {name == kNarrator ? name : cast.character(name), sentences(text)});
}

/// Each option jumps to its own block, and each block to what follows the choice. The labels made up for this
/// hold a space, so that no script's label is the same.
void EventCompiler::addChoice(const Line& line) {
    if (line.block.empty() || line.block.size() > kMostOptions)
        throw Mistake("a choice has one to three options");
    // Made before the blocks are compiled, because a choice nested in one of them raises the
    // count.
    const std::string after = fmt::format("after {}", ++choices);
    std::vector<EventRows::Option> options;
    for (const Line& option : line.block) {
        const std::string label =
            option.block.empty() ? after : fmt::format("option {} {}", choices, options.size());
        options.push_back(at(option.place, [&] { return readOption(option, label); }));
        // Every block starts from the stage as it is at the choice, so that stage is noted before
        // any block changes it. A label that already has a stage keeps it.
        stageAtLabel.try_emplace(options.back().label, stage);
    }
    rows.addChoice(options);
    reachable = false;

    for (std::size_t i = 0; i < options.size(); ++i) {
        if (line.block[i].block.empty()) continue;
        markLabel(options[i].label);
        addBlock(line.block[i].block);
        // A block that ended or jumped away by itself needs no jump.
        if (reachable) jumpTo(after, line.place);
    }
    // The label has a stage only if an option or a block leads to it. Otherwise the lines after
    // the choice stay unreachable, and anything but a label there is a mistake.
    if (stageAtLabel.contains(after)) markLabel(after);
}

EventRows::Option EventCompiler::readOption(const Line& line, std::string label) {
    Words words = wordsOf(line.text);
    // The shortest such line has four words: "option", the text, the arrow and the label. Words
    // between the text and the arrow are the reward: in option "Help" 12 -> inn, the last two
    // words are cut off and 12 remains.
    if (words.size() >= 4 && words[words.size() - 2] == "->") {
        if (!line.block.empty()) throw Mistake("an option has either a block or a label to go to");
        label = words.back();
        words.resize(words.size() - 2);
    }
    if (words.size() < 2 || words[0] != "option") throw Mistake("expected: option \"TEXT\"");
    if (contains(words[1], "|")) throw Mistake("\"|\" cannot stand in an option");
    return {line.place, rewardRow({words.begin() + 2, words.end()}, line.place), checkedCell(words[1]),
            label};
}

/// Takes a name, a slot, and perhaps an emote and "from SIDE".
void EventCompiler::enter(Words arguments) {
    const std::string slot = arguments[1];
    std::string side = nearestSide(slot);
    // With "odo left from right", the side becomes right and two words remain, so the first emote
    // is used. The test needs four words, so that a name and a slot are left over.
    if (arguments.size() >= 4 && arguments[arguments.size() - 2] == "from") {
        side = checkedSide(arguments.back());
        arguments.resize(arguments.size() - 2);
    }
    if (arguments.size() > 3) throw Mistake("expected: enter NAME SLOT [EMOTE] [from SIDE]");
    const std::string character = cast.character(arguments[0]);
    occupy(slot, character);
    rows.add("in", {kUnreadAge, character, side, slot,
                    arguments.size() == 3 ? cast.emote(arguments[2]) : kFirstEmote});
}

void EventCompiler::exit(const Words& arguments) {
    const std::string slot = slotOf(arguments[0]);
    rows.add("out", {slot, arguments.size() == 2 ? checkedSide(arguments[1]) : nearestSide(slot)});
    stage.erase(slot);
}

void EventCompiler::move(const std::string& who, const std::string& destination) {
    const std::string slot = slotOf(who);
    // The old slot is emptied before the new one is tested, so moving to one's own slot is
    // allowed. The extracted node lives until the call is over, which keeps the reference to its
    // character valid.
    occupy(destination, stage.extract(slot).mapped());
    rows.add("move", {slot, destination});
}

void EventCompiler::occupy(const std::string& slot, const std::string& character) {
    if (!isSlot(slot)) throw Mistake("expected left, centre or right, found \"{}\"", slot);
    if (!stage.try_emplace(slot, character).second) throw Mistake("somebody already stands {}", slot);
}

std::string EventCompiler::slotOf(const std::string& who) const {
    for (const auto& [slot, character] : stage) {
        // Characters are compared by number, so a name and its number find the same slot.
        if (isSlot(who) ? slot == who : character == cast.character(who)) return slot;
    }
    throw Mistake("\"{}\" names nobody on the stage", who);
}

/// Nothing, a row's id, or the changes themselves.
std::string EventCompiler::rewardRow(const Words& words, const Place& place) {
    if (words.empty()) return "0";
    // A single number must be the id of a row that exists. Anything else is read as settings of
    // the form name=value, and a row is allotted for them.
    if (words.size() > 1 || !asNumber(words[0])) return tables.allotReward(toSettings(words), place);
    if (!tables.hasReward(words[0])) throw Mistake("there is no reward row {}", words[0]);
    return words[0];
}

void EventCompiler::markLabel(const std::string& label) {
    // If the line above runs on into the label, its stage carries over. If only jumps lead here,
    // the stage noted at the first of them is restored; without a noted one, the last stage stays.
    if (!reachable && stageAtLabel.contains(label)) stage = stageAtLabel.at(label);
    reachable = true;
    rows.addLabel(label);
}

void EventCompiler::jumpTo(const std::string& label, const Place& place) {
    // Only the first jump to a label sets its stage; later ones leave it as it is.
    stageAtLabel.try_emplace(label, stage);
    rows.addJump(label, place);
    reachable = false;
}

}  // namespace assetc
