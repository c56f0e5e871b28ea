#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/PlayerSprite.h"
#include "core/KALayer.h"
#include "core/girlsObject.h"
#include "event/ScriptRow.h"
#include "event/SpeechBubble.h"

/// Plays one event script, row by row, over the screen that opened it, and takes every touch meanwhile. At
/// the end it tells its opener and removes itself; a broken script ends the same way, after an error.
class EventLayer : public ScriptedEvent, public girlsObject {
public:
    /// The layer with its first row started. `avatar` takes the centre of the stage, and a first "scene" row
    /// cross-fades `background`; either may be null.
    static Ref<EventLayer> newLayer(int event, PlayerSprite* avatar = nullptr, Sprite* background = nullptr);

    /// An event's script, the boy's own if there is one; no rows if it cannot be read.
    static std::vector<ScriptRow> readEventCSVWithID(int event);

    /// The button for one answer of a "choose" row.
    static Ref<MenuItem> optionButton(const std::string& text);

    bool onTouchBegan(const Touch&) override;

    /// Whether a sentence or a rolling text is waiting to be tapped away.
    bool waitsForTap() const;
    /// The answers on offer while a "choose" row waits for one, in their order; otherwise none.
    std::vector<MenuItem*> answers() const;

private:
    void initLayer(int event, PlayerSprite* avatar, Sprite* firstBackground);
    /// Builds the hidden bubble and takes the touches.
    void nomalInit(int event);
    /// Reads the script and starts its first row.
    void selectEventWithID(int event);

    // Getting from row to row.
    void nextEvent();
    void nextEventAfter(float seconds);
    /// Starts the row at `nextRowIndex`.
    void runEvent();
    /// Does what the current row says.
    void actionEvent();
    void jumpTo(int row);
    void fail(std::string_view problem);
    void end();

    // The commands.
    void showScene();
    void playSound();
    void changeEmote();
    void moveCharacter();
    void bringIn();
    void sendOut();
    void say();
    void rollWords();
    void showPicture();
    void hidePicture();
    void reward();
    void offerChoice();

    // Steps in the middle of a command.
    /// Swaps the background while it is faded out.
    void sceneCallFo(const std::string& name);
    /// Swaps the story picture behind the flash.
    void cginCallFo2(int id);
    /// Takes the faded story picture away.
    void cgoutCallfo();

    /// A touch anywhere; it counts only during a "say" row.
    void onClickTextField();
    /// Shows the sentence at `sentenceIndex`.
    void sayNew();
    void nextSentence();
    /// A tap on the rolling text.
    void wordsClick();
    /// A tap on an answer.
    void dialogChoose(const ScriptOption& option);
    /// Goes on with the picked answer's row.
    void dialogChooseCallFo(const ScriptOption& option);
    /// Applies a reward row and shows it; tells whether there is anything to see.
    bool grant(const TextDict& row);
    /// Shows a reward row as floating tiles; tells whether there is anything to see.
    bool showChanges(const TextDict& row);
    /// Counts a reward's attributes for the month's summary.
    void mergeValues(const TextDict& row);
    void addAttTomap(const std::string& attribute, int change);
    void unlockInAlbum(const std::string& id);
    std::string withNames(std::string_view text) const;
    /// Whoever stands in the slot of this name, or null.
    PlayerSprite* selectCharaFromString(std::string_view slot) { return characterIn(slotNamed(slot)); }
    Weak<PlayerSprite>& characterIn(Slot slot) { return slots[static_cast<std::size_t>(slot)]; }

    std::vector<ScriptRow> scriptRows;
    ScriptRow currentRow;
    int currentRowNumber = 0;
    int nextRowIndex = 0;
    std::array<Weak<PlayerSprite>, 3> slots;
    Weak<Sprite> background;
    Weak<Sprite> cgPicture;
    /// The rolling text or the panel of answers.
    Weak<Node> prompt;
    SpeechBubble* bubble = nullptr;
    TextList sentences;
    int sentenceIndex = 0;
};
