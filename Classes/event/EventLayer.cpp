/*
 * Runs an event script as a chain of rows. `runEvent` takes the row at `nextRowIndex` and
 * `actionEvent` starts its command; the command later calls `nextEvent`, from a timer, an
 * animation or a tap, which applies the row's jump and runs the next one. `currentRow` therefore
 * stays in force while a command is under way, and taps are judged by it. Characters, background,
 * story picture and prompt are kept as weak references between rows. A command that neither goes
 * on, waits for the player nor ends would leave the event standing still.
 */
#include "event/EventLayer.h"

#include "core/CSVParse.h"
#include "core/DaxUtils.h"
#include "core/Resources.h"
#include "event/WordRoll.h"
#include "widgets/Buttons.h"
#include "widgets/Labels.h"

namespace {

// From back to front: a story picture covers the characters, while the bubble and the panel of
// answers stay above it.
enum Depth { kBackground = 1, kCharacters = 2, kPictures = 3, kSpeech = 4 };

/// How long most rows take.
constexpr float kBeat = 0.5f;
constexpr float kChoiceTilesSeconds = 2.5f;
constexpr float kLastLookSeconds = 3;
constexpr int kLastMusic = 31;

// Where a character stands in each slot. One who walks to the left goes further than one who enters there.
constexpr float kEntryX[] = {156, 320, 504};
constexpr float kWalkX[] = {116, 320, 504};

// Half a width beyond the edge, so a character anchored at its middle is just out of sight. Any
// slot but the left counts as the right side.
float offStageX(const Node& character, Slot side) {
    return side == Slot::Left ? -character.width() / 2 : windowSize().width + character.width() / 2;
}

/// A reward row without the attributes: its coins and affections.
TextDict withoutAttributes(TextDict row) {
    for (const char* attribute : kAttributes) row.erase(attribute);
    return row;
}

Ref<Sprite> optionFace(const std::string& picture, const std::string& text) {
    auto face = Sprite::named(picture);
    face->add(anchored(boldLabel(text, 28, Colours::Amber, {390, 0}), kLeft), {22, 44});
    return face;
}

}  // namespace

Ref<EventLayer> EventLayer::newLayer(int event, PlayerSprite* avatar, Sprite* background) {
    auto layer = make<EventLayer>();
    layer->initLayer(event, avatar, background);
    return layer;
}

void EventLayer::initLayer(int event, PlayerSprite* avatar, Sprite* firstBackground) {
    nomalInit(event);
    characterIn(Slot::Centre) = avatar;
    background = firstBackground;
    selectEventWithID(event);
}

void EventLayer::nomalInit(int event) {
    eventID = event;
    bubble = add(make<SpeechBubble>(), KaPoint::spIOS1(320, 184), kSpeech);
    bubble->setVisible(false);
    // The bubble hides what lies beneath it, so a tap on it is the event's even where a screen's button
    // would be asked first.
    addButton(*bubble, invisibleButton(bubble->size(), [this] { onClickTextField(); }), bubble->middle(), 0,
              Priority::OverList);
    enableTouch(Priority::Screen);
}

void EventLayer::selectEventWithID(int event) {
    // Event 0 is refused before a file is looked for. The layer still ends in the ordinary way,
    // through `fail`.
    if (event == 0) return fail("EventID有误！！！！！");
    logDebug("EventID:{}", event);
    scriptRows = readEventCSVWithID(event);
    logDebug(">>>>>{}", scriptRows.size());
    if (scriptRows.empty()) return fail("the script is missing or empty");
    runEvent();
}

std::vector<ScriptRow> EventLayer::readEventCSVWithID(int event) {
    GameManager& manager = *GameManager::shareGameManager();
    const std::string path = KaPoint::LP(fmt::format("csv/{}.csv", event));
    logDebug("csvFile name is {}", path);
    CSVParse script;
    // A girl's script is opened directly. For a boy his own file is tried first, and the common
    // one is opened only if that fails.
    if (manager.player->isGirl() || !script.openFile(manager.AddBoy(path))) script.openFile(path);
    DaxUtils::logStringOfArray(script.lines);
    // The rows also stay in the game manager, where each read replaces those of the one before.
    // The caller gets its own `ScriptRow` list, so a later read does not disturb an event that is
    // playing.
    manager.eventRows.clear();
    for (const std::string& line : script.lines) manager.eventRows.push_back(DaxUtils::split(line, ";"));
    return std::vector<ScriptRow>(manager.eventRows.begin(), manager.eventRows.end());
}

// Getting from row to row.

void EventLayer::nextEvent() {
    jumpTo(currentRow.jump());
    runEvent();
}

void EventLayer::nextEventAfter(float seconds) {
    after(seconds, [this] { nextEvent(); });
}

void EventLayer::jumpTo(int row) {
    // Scripts count rows from 1 and the index from 0, so a jump to row 5 sets index 4. A jump of 0
    // means none: `nextRowIndex` already points at the following row. A negative jump is caught by
    // the range check in `runEvent`.
    if (row != 0) nextRowIndex = saturatingSubtract(row, 1);
}

void EventLayer::runEvent() {
    // Running past the last row is an error too, so a script has to reach a "fin" row to end
    // without one.
    if (nextRowIndex < 0 || nextRowIndex >= std::ssize(scriptRows)) {
        return fail(fmt::format("there is no row {} to go on with", nextRowIndex + 1));
    }
    // The index moves on before the command runs. After index 4 is taken it is 5, which is both
    // the next index and the number, counted from 1, of the row now running.
    currentRow = scriptRows[nextRowIndex++];
    currentRowNumber = nextRowIndex;
    // Checked before the command starts, as the commands read their cells without checking the
    // count themselves.
    if (!currentRow.isComplete()) return fail("the row is too short for its command");
    actionEvent();
}

void EventLayer::actionEvent() {
    // clang-format off
    switch (currentRow.command()) {
        case Command::Scene:   return showScene();
        case Command::Music:   return playSound();
        case Command::Emote:   return changeEmote();
        case Command::Move:    return moveCharacter();
        case Command::In:      return bringIn();
        case Command::Out:     return sendOut();
        case Command::Say:     return say();
        case Command::Word:    return rollWords();
        case Command::CgIn:    return showPicture();
        case Command::CgOut:   return hidePicture();
        case Command::Reward:  return reward();
        case Command::Choose:  return offerChoice();
        case Command::Fin:     return end();
        case Command::Unknown: return nextEventAfter(kBeat);
    }
    // clang-format on
}

void EventLayer::fail(std::string_view problem) {
    // Row 0 in the log means that the event failed before its first row was taken.
    logError("Event {}, row {}: {}", eventID, currentRowNumber, problem);
    end();
}

void EventLayer::end() {
    // Taps are checked against the current row, so it is cleared before a finish that may come
    // only later.
    currentRow = {};
    if (isOnStage()) return finish();
    run(call([this] { finish(); }));  // Still inside the factory: there is no opener to tell yet.
}

// The stage.

void EventLayer::showScene() {
    const std::string& name = currentRow.text(0);
    if (background) {
        // The picture is swapped after the fade-out, at 0.5 s, and is fully back at 1 s, just when
        // the next row starts. The callback holds its own copy of the name.
        background->run(sequence(fadeOut(kBeat), call([this, name] { sceneCallFo(name); }), fadeIn(kBeat)));
    } else {
        background = add(Sprite::fromFile(sceneBackground(name)), windowCentre(), kBackground);
        background->setOpacity(0);
        background->run(fadeIn(2 * kBeat));
    }
    nextEventAfter(2 * kBeat);
}

void EventLayer::sceneCallFo(const std::string& name) {
    background->setFile(sceneBackground(name));
}

void EventLayer::playSound() {
    const int number = currentRow.number(0);
    // One cell serves both kinds of sound: 1 to 31 is music, and anything else, such as 32, is an
    // effect.
    if (number >= 1 && number <= kLastMusic) {
        playMusic(Music{number});
    } else {
        playEffect(Effect{number});
    }
    nextEventAfter(kBeat);
}

void EventLayer::changeEmote() {
    const int emote = currentRow.number(1);
    if (emote == Emote::None) {
        logDebug("no face man");
    } else if (PlayerSprite* character = selectCharaFromString(currentRow.text(0))) {
        character->setEmote(emote);
    }
    nextEventAfter(kBeat);
}

void EventLayer::moveCharacter() {
    if (PlayerSprite* character = selectCharaFromString(currentRow.text(0))) {
        const Slot destination = currentRow.slot(1);
        character->run(moveTo(kBeat, {kWalkX[static_cast<int>(destination)], character->position().y}));
        // The slot left behind is not cleared, so later rows can name the character by either
        // slot. `sendOut` relies on this and clears both.
        characterIn(destination) = character;
    }
    nextEventAfter(kBeat);
}

void EventLayer::bringIn() {
    const Slot slot = currentRow.slot(3);
    auto character = PlayerSprite::newWithIDAgeEmoteNictation(currentRow.number(1), currentRow.number(0),
                                                              currentRow.number(4), false, false);
    // Placed out of sight on the side named in cell 2, then moved to the slot in cell 3.
    add(anchored(character, kBottom), {offStageX(*character, currentRow.slot(2)), 0}, kCharacters);
    character->run(moveTo(kBeat, {kEntryX[static_cast<int>(slot)], 0}));
    characterIn(slot) = character;
    nextEventAfter(kBeat);
}

void EventLayer::sendOut() {
    if (PlayerSprite* character = selectCharaFromString(currentRow.text(0))) {
        const Point exit{offStageX(*character, currentRow.slot(1)), character->position().y};
        character->run(sequence(moveTo(kBeat, exit), removeSelf()));
        // The slots are cleared at once, while the character is still walking off, so that a
        // following row cannot address one who is leaving.
        for (Weak<PlayerSprite>& slot : slots) {
            if (slot == character) slot = nullptr;  // After a walk, two slots name one character.
        }
    }
    nextEventAfter(kBeat);
}

void EventLayer::showPicture() {
    const int id = currentRow.number(0);
    logDebug("Debug: image:{}", id);
    unlockInAlbum(currentRow.text(0));
    const auto goOn = [this] { nextEvent(); };
    auto flash = make<ColourLayer>(Colour::white);
    // A first picture appears under a flash that starts opaque and is gone after 1 s. A later one
    // needs the flash to fade in first: it is full at 1 s, the picture is swapped at 1.5 s, and
    // the script goes on at 2.5 s.
    if (cgPicture) {
        flash->setOpacity(0);
        flash->run(sequence(wait(kBeat), fadeIn(kBeat), wait(kBeat), call([this, id] { cginCallFo2(id); }),
                            fadeOut(2 * kBeat), removeSelf(), call(goOn)));
    } else {
        cgPicture = add(Sprite::fromFile(storyPicture(id)), windowCentre(), kPictures);
        flash->run(sequence(wait(kBeat), fadeOut(kBeat), removeSelf(), call(goOn)));
    }
    add(flash, kPictures);
}

void EventLayer::cginCallFo2(int id) {
    cgPicture->setFile(storyPicture(id));
}

void EventLayer::hidePicture() {
    bubble->setVisible(false);
    if (!cgPicture) return nextEventAfter(kBeat);
    // The picture stays for 3 s more and fades for 0.5 s. The script goes on from `cgoutCallfo`,
    // not from a timer here.
    cgPicture->run(sequence(wait(kLastLookSeconds), fadeOut(kBeat), call([this] { cgoutCallfo(); })));
}

void EventLayer::cgoutCallfo() {
    cgPicture->remove();
    // A null reference makes the next picture count as a first one in `showPicture`.
    cgPicture = nullptr;
    nextEvent();
}

void EventLayer::unlockInAlbum(const std::string& id) {
    // The two lists are checked separately, so a picture may enter both albums, or neither if no
    // list holds it. It is shown in any case.
    const auto isListed = [&](const char* file) { return TextList(propertyList(file).texts()).contains(id); };
    if (isListed("data/photoEndArray.plist")) player->photoEndArray.addOnce(id);
    if (isListed("data/photoEventArray.plist")) player->photoeventArray.addOnce(id);
}

// Words.

void EventLayer::say() {
    bubble->setVisible(true);
    bubble->setSpeaker(currentRow.text(0));
    sentences = currentRow.pieces(1);
    sentenceIndex = 0;
    sayNew();
}

void EventLayer::sayNew() {
    bubble->setSentence(withNames(sentences.text(sentenceIndex)));
}

bool EventLayer::onTouchBegan(const Touch&) {
    onClickTextField();
    return true;
}

void EventLayer::onClickTextField() {
    // A rolling text is left out here although `waitsForTap` counts it, because `WordRoll` reports
    // its own tap through `wordsClick`.
    if (currentRow.command() == Command::Say) nextSentence();
}

bool EventLayer::waitsForTap() const {
    return currentRow.command() == Command::Say || currentRow.command() == Command::Word;
}

std::vector<MenuItem*> EventLayer::answers() const {
    std::vector<MenuItem*> found;
    // The command alone is not enough: after a pick the row is still "choose" while the reward
    // tiles show, but the prompt is gone.
    if (currentRow.command() != Command::Choose || !prompt) return found;
    // Follows the nesting that `offerChoice` builds: panel, menu, items.
    for (const auto& menu : prompt->children()) {
        for (const auto& item : menu->children()) {
            if (auto* answer = dynamic_cast<MenuItem*>(item.get())) found.push_back(answer);
        }
    }
    return found;
}

void EventLayer::nextSentence() {
    // The first sentence is shown by `say`, so of three sentences two taps show the second and
    // third, and the third tap starts the next row.
    if (++sentenceIndex < std::ssize(sentences)) {
        sayNew();
    } else {
        nextEvent();
    }
}

void EventLayer::rollWords() {
    bubble->setVisible(false);
    TextList paragraphs = currentRow.pieces(0);
    for (std::string& paragraph : paragraphs) paragraph = withNames(paragraph);
    prompt = add(make<WordRoll>(paragraphs, [this] { wordsClick(); }), kPictures);
}

void EventLayer::wordsClick() {
    prompt->remove();
    nextEvent();
}

std::string EventLayer::withNames(std::string_view text) const {
    return DaxUtils::m_replace(DaxUtils::m_replace(text, player->call, "$myname"), player->name, "$kidname");
}

// Rewards and choices.

void EventLayer::reward() {
    const TextDict row = gameManager->readFromDataBase(currentRow.text(0));
    // The month's total is fed whether or not a month is under way; only the direct merge below
    // depends on it.
    mergeValues(row);
    // During a month the summary applies the attributes, with the weeks' own.
    player->mergeRewardValues(gameManager->monthUnderWay() ? withoutAttributes(row) : row);
    nextEventAfter(showChanges(row) ? 2 * kBeat : kBeat);
}

bool EventLayer::grant(const TextDict& row) {
    // Unlike a "reward" row, a picked answer has its attributes applied at once, even during a
    // month, and adds nothing to the month's total.
    player->mergeRewardValues(row);
    return showChanges(row);
}

bool EventLayer::showChanges(const TextDict& row) {
    return !GameManager::getAction(row, *this, true).empty();
}

void EventLayer::mergeValues(const TextDict& row) {
    for (const char* attribute : kAttributes) addAttTomap(attribute, row.integer(attribute));
}

void EventLayer::addAttTomap(const std::string& attribute, int change) {
    if (change != 0) gameManager->addToMonthTotal(attribute, change);
}

Ref<MenuItem> EventLayer::optionButton(const std::string& text) {
    return make<MenuItem>(optionFace("butter_dialog.png", text), optionFace("butter_dialog2.png", text));
}

void EventLayer::offerChoice() {
    auto choiceMenu = make<Menu>(Priority::OverList);
    for (int i = 0; i < kMostOptions; ++i) {
        const auto option = currentRow.option(i);
        if (!option) continue;
        // An option keeps the height of its index, 374 for the first and 278 for the second, so a
        // missing one leaves a gap and the others do not move up.
        MenuItem* item = choiceMenu->add(optionButton(withNames(option->text)), {290, 374 - 96 * i});
        item->setTag(i);
        item->setCallback([this, option] { dialogChoose(*option); });
    }
    // Only a picked answer leads on from this row, so an empty menu would hold the event forever.
    if (choiceMenu->children().empty()) return fail("the choice has no option to pick");
    prompt = add(Sprite::named("bg_tchoosen.png"), KaPoint::spIOS1(370, 410), kSpeech);
    prompt->add(choiceMenu);
}

void EventLayer::dialogChoose(const ScriptOption& option) {
    // The panel goes first, so no second answer can be picked while the tiles are showing.
    prompt->remove();
    // A reward row of 0 means no reward, and the database is then not read. The pause of 2.5 s is
    // made only if there are tiles to see.
    if (toInt(option.rewardRow) != 0 && grant(TextDict(gameManager->readFromDataBase(option.rewardRow)))) {
        after(kChoiceTilesSeconds, [this, option] { dialogChooseCallFo(option); });
    } else {
        dialogChooseCallFo(option);
    }
}

void EventLayer::dialogChooseCallFo(const ScriptOption& option) {
    // `nextEvent` applies the row's own jump after this one, so the answer's jump decides only
    // where the row has none. With 0 in both, the following row is next.
    jumpTo(option.jump);
    nextEvent();
}
