#pragma once

#include <functional>
#include <string>

#include "widgets/MaskLayercolor.h"

inline constexpr char kSmallPanel[] = "bg_pop_1.png";
inline constexpr char kTallPanel[] = "bg_pop_2.png";
inline constexpr char kGotItButton[] = "button_gotit.png";

/// Makes any panel spring open from nothing, as every pop-up does.
void popIn(Node& panel);

/// The common pop-up: a veil that takes every touch, and a panel that springs open in the middle of it. Fill
/// the panel, add the pop-up to a screen, and `remove` it to close it.
class PopUp : public MaskLayercolor {
public:
    explicit PopUp(const std::string& picture = kSmallPanel, int priority = Priority::Screen);

    /// A pop-up with a line or two of text and a got-it button.
    static Ref<PopUp> withText(const std::string& text, std::function<void()> onClose = {});
    /// A pop-up with a picture and a got-it button.
    static Ref<PopUp> withPicture(const std::string& picture, std::function<void()> onClose = {});

    /// Moves the panel a little above the middle, where questions stand.
    void raisePanel();
    /// Puts a heading and a text of a few lines on the tall panel, as the game's notices have them.
    void addNotice(const std::string& heading, const std::string& text);

    /// Puts a standard button on the panel.
    MenuItem* addButton(const std::string& picture, Point position, MenuItem::Callback callback);
    /// The same for a button that removes the pop-up, and then calls back.
    MenuItem* addClosingButton(const std::string& picture, Point position,
                               std::function<void()> onClose = {});

    // The usual places of the heading and of the text under it.
    static constexpr Point kHeading{274, 314};
    static constexpr Point kText{274, 210};

    // The usual places of buttons on the panel: one alone, or a pair.
    Point middleButton() const { return {panel->middle().x, kButtonRow}; }
    static constexpr int kButtonRow = 88;
    static constexpr Point kLeftButton{152, kButtonRow};
    static constexpr Point kRightButton{392, kButtonRow};

    Sprite* const panel;
    Menu* const menu;
};
