/*
 * Walks through an event script along all its branches and notes what would go wrong when it is
 * played. A Moment holds the row, who stands in which slot and whether a picture is shown. explore
 * follows each row from one Moment to the next and keeps the links in ways, which findDeadEnds
 * then searches for places that never reach "fin". The checks do not stop at a fault: require adds
 * a message to problems under the current rowNumber.
 */
#include "tests/content/ScriptCheck.h"

#include <algorithm>

#include "core/DaxUtils.h"
#include "driver/Driver.h"
#include "event/WordRoll.h"

namespace {

constexpr int kBubbleLines = 4;
constexpr int kOptionLines = 2;

// Text is measured with the player's names filled in, as a long name can add a line. m_replace
// takes the new text before the placeholder.
std::string withNames(const std::string& text) {
    const Player& player = Driver::player();
    return DaxUtils::m_replace(DaxUtils::m_replace(text, player.call, "$myname"), player.name, "$kidname");
}

std::vector<Label*> labelsOn(Node& node) {
    std::vector<Label*> labels;
    collect(node, labels);
    return labels;
}

}  // namespace

ScriptCheck::ScriptCheck(int event, bool childOnStage)
    : event(event), rows(EventLayer::readEventCSVWithID(event)) {
    Moment start;
    // The child's own character already stands in the centre, so rows may address that slot
    // without an "in" before them.
    if (childOnStage) start.in(Slot::Centre) = Driver::player().isGirl() ? Character::Girl : Character::Boy;
    require(!rows.empty(), "there is no script");
    // The walk reads the first row at once, so an empty script has to stop here.
    if (rows.empty()) return;
    explore(start);
    findDeadEnds();
}

void ScriptCheck::explore(const Moment& moment) {
    // A script may jump back, and the walk ends because a Moment is explored once. The same row is
    // visited again if the cast or the picture differs.
    if (ways.contains(moment)) return;
    // The entry is made before its successors are explored, so a loop back to this Moment stops at
    // the test above. The reference must stay valid while the deeper calls add entries.
    std::vector<Moment>& onward = ways[moment];
    const ScriptRow& row = rows[moment.row - 1];
    // require and nextRows both read this member, and the deeper calls overwrite it. All checks of
    // this row therefore come before the loop that explores further.
    rowNumber = moment.row;
    require(row.isComplete(), "the row is too short");
    require(row.command() != Command::Unknown, "the command is not known");
    Moment next = moment;
    // This applies the row's effect on the stage to the copy, which each branch then takes over
    // with its own row number.
    checkStage(row, next);
    checkResources(row);
    for (const int target : nextRows(row)) {
        next.row = target;
        const bool exists = target >= 1 && target <= std::ssize(rows);
        require(exists, fmt::format("it leads to row {}, which does not exist", target));
        // A row that does not exist is reported but not followed, as it would be read out of
        // bounds.
        if (exists) onward.push_back(next);
    }
    for (const Moment& following : onward) explore(following);
}

// Tells where a row can lead. "fin" leads nowhere, a jump on the row itself comes before anything
// else, and a choice has one target for each option. An option without a jump goes on to the next
// row, so in row 4 it leads to 5.
std::vector<int> ScriptCheck::nextRows(const ScriptRow& row) {
    if (row.command() == Command::Fin) return {};
    if (row.jump() != 0) return {row.jump()};
    if (row.command() != Command::Choose) return {rowNumber + 1};
    std::vector<int> targets;
    for (int i = 0; i < kMostOptions; ++i) {
        if (const auto option = row.option(i))
            targets.push_back(option->jump != 0 ? option->jump : rowNumber + 1);
    }
    return targets;
}

// Works backwards from "fin": a Moment can end if it is "fin" or if one of its successors can end.
// The passes repeat until one adds nothing. If A leads to B and B to "fin", and they are visited
// in that order, the passes add "fin", then B, then A, and a fourth finds nothing new.
void ScriptCheck::findDeadEnds() {
    std::set<Moment> canEnd;
    const auto ends = [&](const Moment& moment) { return canEnd.contains(moment); };
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [moment, onward] : ways) {
            if (rows[moment.row - 1].command() == Command::Fin || std::ranges::any_of(onward, ends)) {
                // Only a new entry counts as growth; otherwise the loop would never stop.
                grown |= canEnd.insert(moment).second;
            }
        }
    }
    for (const auto& [moment, onward] : ways) {
        // The message names the row alone, so several Moments of one row give the same text.
        rowNumber = moment.row;
        require(ends(moment), "no way leads from here to \"fin\"");
    }
}

void ScriptCheck::checkStage(const ScriptRow& row, Moment& moment) {
    const Command command = row.command();
    // The actor is read before the stage changes, because a move needs to know who stood there.
    const int actor = moment.in(row.slot(0));
    if (command == Command::Emote || command == Command::Move || command == Command::Out) {
        require(actor != 0, "nobody stands in the slot");
    }
    if (command == Command::Emote && actor != 0) checkCharacter(actor, row.number(1));
    if (command == Command::Move) moment.in(row.slot(1)) = actor;
    // A move fills the new slot without emptying the old one, so leaving clears the character from
    // all slots and not just from the one named.
    if (command == Command::Out) std::ranges::replace(moment.cast, actor, 0);
    if (command == Command::In) {
        checkCharacter(row.number(1), row.number(4));
        moment.in(row.slot(3)) = row.number(1);
    }
    // This has to come before the next line, which already counts the picture as gone.
    if (command == Command::CgOut) require(moment.pictureShown, "no picture is shown");
    if (command == Command::CgIn || command == Command::CgOut) moment.pictureShown = command == Command::CgIn;
}

void ScriptCheck::checkResources(const ScriptRow& row) {
    switch (row.command()) {
        case Command::Scene:
            return checkFile(sceneBackground(row.text(0)));
        case Command::Music:
            return checkFile(fmt::format("music/music_{}.mp3", row.number(0)));
        case Command::CgIn:
            // The id is kept even if its file is missing.
            pictures.insert(row.number(0));
            return checkFile(storyPicture(row.number(0)));
        case Command::Reward:
            return checkReward(row.text(0));
        case Command::Say:
            return checkSpeech(row);
        case Command::Word:
            return checkRoll(row);
        case Command::Choose:
            return checkOptions(row);
        default:
            return;
    }
}

void ScriptCheck::checkCharacter(int character, int emote) {
    const CharacterArt art(character, Driver::player().getAgeGroup());
    const Value& frames = director().files().propertyList(art.sheet())["frames"];
    // The child needs no body frame, as its clothes come from the outfit.
    require(isChild(character) || !frames[art.body()].isNull(), "there is no frame " + art.body());
    require(art.facePosition() != Point(), "the face has no position");
    // The player may have any of the eye styles, so the emote needs a face for each. The sheet is
    // the one for the current age group.
    for (int eyes = 1; eyes <= kEyeStyles; ++eyes) {
        require(!frames[art.face(emote, eyes)].isNull(), "there is no frame " + art.face(emote, eyes));
    }
}

void ScriptCheck::checkSpeech(const ScriptRow& row) {
    // A missing name plate shows up only as a logged error, so the count is compared before and
    // after the speaker is set.
    const int errorsBefore = errorCount();
    const auto bubble = make<SpeechBubble>();
    bubble->setSpeaker(row.text(0));
    require(errorCount() == errorsBefore, "the speaker has no name plate");
    for (const std::string& sentence : row.pieces(1)) {
        bubble->setSentence(withNames(sentence));
        require(!sentence.empty(), "a sentence is empty");
        require(bubble->textLabel->lineCount() <= kBubbleLines, "too long for the bubble: " + sentence);
    }
}

void ScriptCheck::checkRoll(const ScriptRow& row) {
    for (const std::string& paragraph : row.pieces(0)) {
        const auto roll = make<WordRoll>(TextList{withNames(paragraph)}, nullptr);
        // The labels belong to the roll, which has to outlive these pointers.
        const std::vector<Label*> lines = labelsOn(*roll);
        // The text must fit on one line at its style's full size; a smaller size means that it was
        // shrunk.
        require(lines.size() == 1 && lines[0]->fontSize() == lines[0]->style().size,
                "too long for one rolling line: " + paragraph);
    }
}

void ScriptCheck::checkOptions(const ScriptRow& row) {
    for (int i = 0; i < kMostOptions; ++i) {
        const auto option = row.option(i);
        // An unused option has no text. If there is text but no option could be read from it, the
        // option is malformed.
        require(option || row.text(i).empty(), "an option does not have three parts");
        if (!option) continue;
        checkReward(option->rewardRow);
        // The game's own function builds the button, so the text wraps here as it does in play.
        const auto button = EventLayer::optionButton(withNames(option->text));
        require(labelsOn(*button)[0]->lineCount() <= kOptionLines,
                "too long for its button: " + option->text);
    }
}

void ScriptCheck::checkReward(const std::string& id) {
    // An id that reads as 0 means no reward and needs no row.
    require(toInt(id) == 0 || GameManager::shareGameManager()->rewardTable.contains(id),
            "there is no reward row " + id);
}

void ScriptCheck::checkFile(const std::string& path) {
    require(director().files().exists(path), "there is no file " + path);
}

void ScriptCheck::require(bool holds, const std::string& problem) {
    // The call records the problem and returns, so a caller that cannot go on has to stop by
    // itself.
    if (!holds) problems.insert(fmt::format("event {}, row {}: {}", event, rowNumber, problem));
}
