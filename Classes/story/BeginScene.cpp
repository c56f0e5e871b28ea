/*
 * Builds the title screen and leads from it into a new game, the saved one, the album or out of
 * the program. `gameManager->screenId` records whether the title or a question is in front, and
 * the back key acts on that. Questions are opened by `ask` and dismissed by `deletNewGameAlert`,
 * which must keep the id and the pop-up in step. The row of small buttons depends on the channel
 * number that the bridge reports.
 */
#include "story/BeginScene.h"

#include "core/Resources.h"
#include "core/Screens.h"
#include "story/CGlayer.h"
#include "story/PhotoAlbumLayer.h"
#include "story/SetLayer.h"
#include "widgets/Backdrop.h"
#include "widgets/Buttons.h"
#include "widgets/Labels.h"
#include "widgets/PopUp.h"

namespace {

constexpr Colour kSky{150, 210, 255};
constexpr int kPetalsZ = 10;
// One above the petals, so that they fall behind a question.
constexpr int kPopUpZ = kPetalsZ + 1;
constexpr int kSettingsZ = 100;

constexpr int kNewGameText = 1;
constexpr int kHeadingText = 2;
constexpr int kQuitText = 3;
constexpr Size kHeadingBox{195, 65};

/// Where the small buttons stand. One without a place stays on the bottom-left corner.
struct BottomRow {
    Point settings;
    Point sound;
    Point share;
    Point more;
    Point quit;
    // The settings button then opens the about panel in place of the settings.
    bool opensAbout = false;
    bool hidesMore = false;
};

// Cases 1 and 3 use fixed grid places, the others fractions of the window's width. In a window 640
// wide, case 2 puts the settings at 160 and the quit button at 480.
BottomRow bottomRowOf(int channel) {
    constexpr int kY = 108;
    const auto onGrid = [](int x) { return KaPoint::spIOS1(x, kY); };
    const auto across = [](float fraction) { return Point(windowSize().width * fraction, kY); };
    switch (channel) {
        case 1:
            return {.settings = onGrid(92), .more = onGrid(398), .quit = onGrid(548), .opensAbout = true};
        case 2:
            return {.settings = across(0.25f), .quit = across(0.75f), .opensAbout = true, .hidesMore = true};
        case 3:
            return {.settings = onGrid(92), .share = onGrid(244), .more = onGrid(398), .quit = onGrid(548)};
        case 4:
            return {.settings = across(0.25f), .quit = across(0.75f), .hidesMore = true};
        case 5:
            // These values go by the order of the fields: settings, sound, share, more, quit.
            // Reordering the struct would move the buttons.
            return {across(0.1f), across(0.3f), across(0.5f), across(0.7f), across(0.9f)};
        default:
            return {};
    }
}

}  // namespace

BeginScene::BeginScene() : ColourLayer(kSky) {}

bool BeginScene::init() {
    setBackKeyEnabled(true);
    gameManager->screenId = ScreenId::Title;
    player->leaveGame();
    gameManager->hubArrival = {};
    loadSharedSheets();
    // The sheets come before the buttons and sprites, which look their frames up by name.
    sheets.add("textures/PgameBeganUsual_default.plist");
    sheets.add(KaPoint::LP("textures/PgameBeganText_default.plist"));

    background = addBackground(*this, kTitleBackground);
    // Both button methods add to this menu, so it has to exist before they run.
    menu = add(make<Menu>());
    addMainButtons();
    addBottomRow();
    add(Sprite::fromFrame("login_copyright.png"), KaPoint::spIOS1(320, 24));
    addLogo();
    add(make<Particles>("textures/snow.plist"), {240, 0}, kPetalsZ);

    playMusic(Music::Title);
    gameManager->bridge->c2d_hideAd();
    // Hiding the running ad applies to everyone, while the full-screen one depends on the player.
    if (player->showsAds()) gameManager->bridge->c2d_ShowInterstitialAd();
    return true;
}

void BeginScene::addMainButtons() {
    menu->add(button("button_newgame.png", [this] { functionBegin(); }), KaPoint::spIOS1(320, 416));
    // Without a saved game there is nothing to continue, and the album is left out as well.
    if (!Player::hasSavedGame()) return;
    menu->add(button("button_continue.png", [this] { functionGoon(); }), KaPoint::spIOS1(320, 320));
    menu->add(button("button_album.png", [this] { functionFhoto(); }), KaPoint::spIOS1(320, 224));
}

void BeginScene::addBottomRow() {
    const BottomRow row = bottomRowOf(gameManager->bridge->c2d_qudao());
    // The row is captured by value, because the local one is gone by the time of a tap.
    menu->add(button("button_setup.png", [this, row] { row.opensAbout ? functionabout() : funcitonSet(); }),
              row.settings);
    menu->add(button("button_face.png", [this] { functionShare(); }), row.share);
    MenuItem* more = menu->add(button("button_more.png", [this] { functionMore(); }), row.more);
    more->setVisible(!row.hidesMore);
    more->setEnabled(!row.hidesMore);
    menu->add(button("button_quit.png", [this] { back(); }), row.quit);
    auto sound = toggleButton("button_sound_1.png", "button_sound_2.png", [this] { functionSound(); });
    // State 0 shows the first picture, for sound on, and state 1 the second. The button is set
    // here to match the current setting, as it would otherwise start out unrelated to it.
    sound->setState(GameAudio::isOn() ? 0 : 1);
    menu->add(sound, row.sound);
}

void BeginScene::addLogo() {
    constexpr Ripple kRings{.cells = 30, .centre = {373, 756}, .radius = 600, .waves = 2, .amplitude = 10};
    Sprite* logo = background->add(Sprite::fromFrame("logo.png"), {324, 774});
    // The logo starts transparent, so that the two-second fade runs from nothing while the rings
    // spread.
    logo->setOpacity(0);
    logo->run(together(fadeIn(2), ripple(2, kRings)));
}

// Opens a pop-up with a cancel and a confirm button and returns its panel, to which the caller
// adds the texts. The id is changed here, so that the back key cancels the question from then on.
Sprite& BeginScene::ask(ScreenId question, const std::string& confirmPicture, MenuItem::Callback onConfirm) {
    gameManager->screenId = question;
    openQuestion = add(make<PopUp>(), kPopUpZ);
    openQuestion->raisePanel();
    openQuestion->addButton("button_cancel.png", PopUp::kLeftButton, [this] { deletNewGameAlert(); });
    openQuestion->addButton(confirmPicture, PopUp::kRightButton, std::move(onConfirm));
    return *openQuestion->panel;
}

void BeginScene::functionBegin() {
    click();
    // With no saved game nothing can be lost, so the new game starts without a question.
    if (!Player::hasSavedGame()) {
        player->newGameFile();
        return director().replaceScene(CGlayer::scene());
    }
    Sprite& panel = ask(ScreenId::NewGameQuestion, "button_yes.png", [this] { newGamebegan(); });
    panel.add(boldLabel(KaPoint::RB(kHeadingText), 40, Colours::Orange, kHeadingBox), PopUp::kHeading);
    panel.add(boldLabel(KaPoint::RB(kNewGameText), 32, Colours::Cream, {330, 150}), PopUp::kText);
}

void BeginScene::newGamebegan() {
    click();
    // The gift check runs on the fresh game, and the world keys are saved after it and before the
    // scene changes, so that what it does to them is kept.
    player->newGameFile();
    gameManager->checkBugGift();
    player->saveWorldProfile();
    director().replaceScene(CGlayer::scene());
}

// Serves both the cancel button and the back key. Setting the id back to the title makes the next
// press of the key ask about quitting.
void BeginScene::deletNewGameAlert() {
    click();
    if (openQuestion) openQuestion->remove();
    gameManager->screenId = ScreenId::Title;
}

void BeginScene::functionGoon() {
    click();
    player->loadProfile();
    // The tables are loaded on the first continue and the flag is kept in the manager, so
    // returning to the title and continuing again does not load them twice.
    if (!gameManager->tablesLoaded) {
        gameManager->loadChildTables();
        gameManager->tablesLoaded = true;
    }
    // A game whose last year is over goes to the ending and not to the hub.
    player->isPastLastYear() ? Screens::openEnding() : Screens::openHub();
}

void BeginScene::functionFhoto() {
    click();
    director().replaceScene(PhotoAlbumLayer::scene());
}

void BeginScene::functionSound() {
    click();
    gameManager->toggleSounds();
}

void BeginScene::funcitonSet() {
    click();
    add(make<SetLayer>(), kSettingsZ);
}

void BeginScene::functionabout() {
    aboutPanel = add(make<PopUp>(KaPoint::LP("bg_pop_3.png")), kPopUpZ);
    aboutPanel->raisePanel();
    aboutPanel->addButton("btn_confirm.png", {aboutPanel->panel->middle().x, 94},
                          [this] { functionQuitAbout(); });
}

void BeginScene::functionQuitAbout() {
    aboutPanel->remove();
}

void BeginScene::functionShare() {
    click();
    gameManager->bridge->c2d_goShare();
}

void BeginScene::functionMore() {
    click();
    gameManager->bridge->c2d_moregames();
}

// An answer of 1 means that the game asks the question itself. For any other answer the exit is
// left to the bridge.
bool BeginScene::asksBeforeQuitting() const {
    return gameManager->bridge->c2d_isGameExitAlert() == 1;
}

void BeginScene::back() {
    // Without a question of its own the game goes straight to `endGame`, which then calls the
    // bridge.
    if (!asksBeforeQuitting()) return endGame();
    Sprite& panel = ask(ScreenId::QuitQuestion, "btn_confirm.png", [this] { endGame(); });
    panel.add(boldLabel(KaPoint::RB(kHeadingText), 40, Colours::Cream, kHeadingBox), PopUp::kHeading);
    panel.add(boldLabel(KaPoint::RB(kQuitText), 36, Colours::Orange, {303, 108}, Align::Left), PopUp::kText);
}

void BeginScene::endGame() {
    // The same answer decides again here: after the game's own question the director quits,
    // otherwise the bridge's exit runs.
    asksBeforeQuitting() ? director().quit() : gameManager->bridge->c2d_exit_game();
}

void BeginScene::keyBackClicked() {
    // The id is copied first, since both branches may change it. Under any other id the key does
    // nothing here.
    const ScreenId front = gameManager->screenId;
    if (front == ScreenId::Title) {
        back();
    } else if (front == ScreenId::QuitQuestion || front == ScreenId::NewGameQuestion) {
        deletNewGameAlert();
    }
}
