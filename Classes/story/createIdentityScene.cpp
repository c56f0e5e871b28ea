/*
 * Collects the two names and the parent's sex, then turns them into a saved game. The text boxes
 * hold the names until complete() has checked them against the refused words; only then does
 * startGame() copy them into the player, set the starting values and save. The homecoming event
 * plays next, and its end opens the hub. The child's sex is not asked here: player->childSex must
 * be set before this scene opens.
 */
#include "story/createIdentityScene.h"

#include "core/Resources.h"
#include "core/Screens.h"
#include "widgets/Backdrop.h"
#include "widgets/Buttons.h"

namespace {

constexpr int kHomecomingEvent = 38;
constexpr int kEventZ = 10;

constexpr Size kBoxSize{411, 73};
constexpr int kMostCharacters = 11;
// Counted in bytes, apart from the limit on characters: six characters of three bytes each already
// fill it, though the box would take eleven.
constexpr std::size_t kMostBytes = 18;

struct StartingValue {
    const char* attribute;
    float boy;
    float girl;
};

// The second column is the boy's value and the third the girl's: Dark starts at 300 for a boy and
// at 0 for a girl.
constexpr StartingValue kStartingValues[] = {{Attribute::Energy, 50, 50},  {Attribute::Iq, 20, 30},
                                             {Attribute::Force, 20, 0},    {Attribute::Magic, 20, 20},
                                             {Attribute::Glamour, 20, 30}, {Attribute::Thoughtfulness, 0, 0},
                                             {Attribute::Raise, 0, 0},     {Attribute::Tired, 0, 0},
                                             {Attribute::Popular, 0, 0},   {Attribute::Dark, 300, 0}};

void suggest(EditBox& box, const std::string& name) {
    // The name is set twice on purpose: the text can be cleared by the player, while the
    // placeholder stays for nameIn() to fall back on.
    box.setPlaceholder(name, Colour::white);
    box.setText(name);
}

/// The name in the box, without the spaces that a keyboard leaves at its ends. A box left with nothing else
/// shows its suggestion in the name's place, and the player who confirms it is given that.
std::string nameIn(const EditBox& box) {
    const std::string_view name = withoutEndSpaces(box.text());
    return std::string(name.empty() ? box.placeholder() : name);
}

/// The whole characters that fit into `bytes`.
std::string leadingCharacters(std::string_view text, std::size_t bytes) {
    std::string kept;
    for (const std::string_view character : characters(text)) {
        // Stops before the first character that does not fit, so none is cut in half and no later,
        // shorter one is pulled forward. With 17 bytes kept, a character of two bytes would make
        // 19, and the result stays at 17.
        if (kept.size() + character.size() > bytes) break;
        kept += character;
    }
    return kept;
}

}  // namespace

bool createIdentityScene::init() {
    loadSharedSheets();
    addBackground(*this, kGeneralBackground);
    Sprite* board = add(Sprite::fromFile("bg_newgame.png"), KaPoint::spIOS1(320, 500));
    form = board->add(Sprite::fromFile(KaPoint::LP("build_create.png")), {297, 447});
    addWaveStrip(*this);
    addTips(*this);

    Menu* parents = form->add(make<Menu>());
    motherButton = parents->add(plainButton("build_photo_1.png", [this] { womenMenu(); }), {368, 110});
    fatherButton = parents->add(plainButton("build_photo_3.png", [this] { manMenu(); }), {160, 110});

    Menu* menu = board->add(make<Menu>());
    menu->add(button("btn_confirm.png", [this] { complete(); }), {312, 89});
    menu->add(button("button_close.png", [this] { quite(); }), {584, 792});

    childNameBox = addNameBox({280, 473});
    parentNameBox = addNameBox({280, 300});
    suggest(*childNameBox, player->isGirl() ? "Savra" : "Helyar");
    // Comes last because chooseParent() uses both parent buttons and the parent's name box.
    manMenu();
    return true;
}

EditBox* createIdentityScene::addNameBox(Point position) {
    auto box = make<EditBox>(kBoxSize, "butter_name_0.png", TextStyle{.size = 36, .bold = true});
    box->setMaxLength(kMostCharacters);
    box->setTouchPriority(Priority::OverPopUp);
    box->onReturn = [this] { editBoxReturn(); };
    return form->add(box, position + Point(0, kBoxSize.height / 2));
}

void createIdentityScene::chooseParent(int sex) {
    parentSex = sex;
    const bool father = sex == kMale;
    motherButton->setNormalPicture(Sprite::named(father ? "build_photo_1.png" : "build_photo_2.png"));
    fatherButton->setNormalPicture(Sprite::named(father ? "build_photo_4.png" : "build_photo_3.png"));
    // Replaces whatever the box holds, so a name typed for the parent is lost when a parent's
    // picture is tapped, even the one already lit.
    suggest(*parentNameBox, father ? "John" : "Maria");
}

void createIdentityScene::editBoxReturn() {
    logDebug("{}", childNameBox->text());
    logDebug("{}", parentNameBox->text());
    logDebug("**********Return");
    // The spaces at the ends go first, so that they take no room from the name.
    for (EditBox* box : {childNameBox, parentNameBox}) {
        const std::string name = nameIn(*box);
        // A name that needs neither trimming nor shortening is left alone. A blank box does not
        // pass this test, since nameIn() returns its placeholder, and so it gets its suggestion
        // back as text.
        if (name == box->text() && name.size() <= kMostBytes) continue;
        box->setText(leadingCharacters(name, kMostBytes));
        logDebug("*******{}", box->text());
    }
}

bool createIdentityScene::checkWordsMingan() const {
    logDebug("key1 是多少{}", parentNameBox->text());
    logDebug("key2 是多少{}", childNameBox->text());
    const TextList& refused = gameManager->sensitiveWords;
    // Compares the names just as startGame() will store them, so spaces around a refused word do
    // not hide it, and a blank box is judged by its suggestion.
    return refused.contains(nameIn(*parentNameBox)) || refused.contains(nameIn(*childNameBox));
}

void createIdentityScene::complete() {
    click();
    // A refusal returns before anything is written to the player, and the form stays open for
    // another try.
    if (checkWordsMingan()) {
        return director().showMessage("warning",
                                      "Name you entered contains sensitive words, please enter again");
    }
    startGame();
    // The boxes take touches at the OverPopUp priority, so they are switched off and hidden before
    // the event opens over the form.
    for (EditBox* box : {childNameBox, parentNameBox}) {
        box->setTouchEnabled(false);
        box->setVisible(false);
    }
    playEvent(kHomecomingEvent, kEventZ);
}

void createIdentityScene::startGame() {
    player->call = nameIn(*parentNameBox);
    player->name = nameIn(*childNameBox);
    player->sex = parentSex;
    for (const auto& [attribute, boy, girl] : kStartingValues) {
        // The column follows the child's sex, not the parent's, which is kept apart in
        // player->sex.
        player->DataDict.setDecimal(attribute, player->childSex == kMale ? boy : girl);
    }
    // Names, sex and attributes must all be in place by now, as this writes the new game's first
    // save.
    player->saveProfile();
    gameManager->hubSlideIn = true;
    gameManager->loadChildTables();
}

void createIdentityScene::onEventFin(ScriptedEvent& event) {
    if (event.eventID == kHomecomingEvent) Screens::openHub();
}

void createIdentityScene::quite() {
    // Nothing has to be undone: until startGame() runs, the names live only in the boxes and the
    // parent's sex in this scene.
    click();
    Screens::openTitle();
}
