#pragma once

#include "text/Cast.h"
#include "text/EventRows.h"
#include "text/Tables.h"

namespace assetc {

/// Turns the screenplay of one event into rows. It follows who stands where, so that scripts can name people
/// where the event player wants slots.
class EventCompiler {
public:
    EventCompiler(const Cast& cast, Tables& tables) : cast(cast), tables(tables) {}

    Words compile(const Outline& body);

private:
    /// The character in each occupied slot.
    using Stage = std::map<std::string, std::string>;

    void addBlock(const Outline& block);
    void addLine(const Line& line);
    void addDirection(const std::string& verb, const Words& arguments, const Place& place);
    void addSpeech(std::string_view speaker, std::string_view text);
    void addChoice(const Line& line);
    EventRows::Option readOption(const Line& line, std::string label);

    void enter(Words arguments);
    void exit(const Words& arguments);
    void move(const std::string& who, const std::string& destination);
    void occupy(const std::string& slot, const std::string& character);
    std::string slotOf(const std::string& who) const;
    std::string rewardRow(const Words& words, const Place& place);

    void markLabel(const std::string& label);
    void jumpTo(const std::string& label, const Place& place);

    const Cast& cast;
    Tables& tables;
    EventRows rows;
    Stage stage;
    std::map<std::string, Stage> stageAtLabel;
    /// False after an `end`, a jump or a choice, until the next label.
    bool reachable = true;
    int choices = 0;
};

}  // namespace assetc
