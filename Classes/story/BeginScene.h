#pragma once

#include "core/girlsObject.h"

class PopUp;

/// The title: a new game, the saved one, the album, and a row of small buttons along the bottom.
class BeginScene : public ColourLayer, public girlsObject {
public:
    static Ref<Scene> scene() { return makeScene<BeginScene>(); }

    BeginScene();

    bool init() override;
    void keyBackClicked() override;

private:
    void addMainButtons();
    void addBottomRow();
    void addLogo();
    /// Opens an empty question with its two buttons, and returns its panel.
    Sprite& ask(ScreenId question, const std::string& confirmPicture, MenuItem::Callback onConfirm);

    /// New game; it asks first if there is a game to lose.
    void functionBegin();
    /// Yes to that question.
    void newGamebegan();
    /// Cancels either question.
    void deletNewGameAlert();
    /// Continues the saved game.
    void functionGoon();
    /// Opens the album.
    void functionFhoto();
    void functionSound();
    /// Opens the settings panel.
    void funcitonSet();
    void functionabout();
    void functionQuitAbout();
    void functionShare();
    void functionMore();
    /// The quit button and the back key.
    void back();
    void endGame();
    bool asksBeforeQuitting() const;

    SheetHolder sheets;
    Sprite* background = nullptr;
    Menu* menu = nullptr;
    Weak<PopUp> openQuestion;
    Weak<PopUp> aboutPanel;
};
