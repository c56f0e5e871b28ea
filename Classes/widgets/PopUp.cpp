/*
 * Builds a pop-up as a veil holding a panel, with a menu on the panel for the buttons. The
 * constructor sets up all three and starts the opening animation; the makers and add functions
 * then fill the panel, and the caller adds the result to a screen.
 */
#include "widgets/PopUp.h"

#include "core/KaPoint.h"
#include "widgets/Buttons.h"
#include "widgets/Labels.h"

namespace {

constexpr int kMenuZ = 1;

// On the tall panel. (The pop-up's own places are for the small one.)
constexpr Point kNoticeHeading{272, 458};
constexpr Size kNoticeHeadingBox{440, 60};
constexpr float kNoticeHeadingSize = 38;
constexpr Point kNoticeText{272, 290};
constexpr Size kNoticeTextBox{440, 270};
constexpr float kNoticeTextSize = 27;

}  // namespace

// Grows from nothing to 1.1, dips to 0.9 and settles at full size, 0.4 seconds in all.
void popIn(Node& panel) {
    panel.setScale(0);
    panel.run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)));
}

// The menu is added to the panel, so the class must declare panel before menu, as members are
// initialised in the order of their declaration. Veil and menu share one touch priority.
PopUp::PopUp(const std::string& picture, int priority)
    : MaskLayercolor(priority),
      panel(add(Sprite::named(picture), middle())),
      menu(panel->add(make<Menu>(priority), kMenuZ)) {
    popIn(*panel);
}

// The returned pop-up is not on any screen yet; the caller has to add it.
Ref<PopUp> PopUp::withText(const std::string& text, std::function<void()> onClose) {
    auto popUp = make<PopUp>();
    popUp->panel->add(boldLabel(text, 30, Colours::Cream, {380, 100}, Align::Centre, VerticalAlign::Centre),
                      {popUp->panel->middle().x, 250});
    popUp->addClosingButton(kGotItButton, popUp->middleButton(), std::move(onClose));
    return popUp;
}

Ref<PopUp> PopUp::withPicture(const std::string& picture, std::function<void()> onClose) {
    auto popUp = make<PopUp>();
    popUp->panel->add(Sprite::named(picture), {272, 248});
    popUp->addClosingButton(kGotItButton, popUp->middleButton(), std::move(onClose));
    return popUp;
}

void PopUp::raisePanel() {
    panel->setPosition(KaPoint::spIOS1(320, 490));
}

// Both texts are centred in fixed boxes 440 wide, so long ones wrap inside the panel.
void PopUp::addNotice(const std::string& heading, const std::string& text) {
    panel->add(boldLabel(heading, kNoticeHeadingSize, Colours::Orange, kNoticeHeadingBox, Align::Centre,
                         VerticalAlign::Centre),
               kNoticeHeading);
    panel->add(boldLabel(text, kNoticeTextSize, Colours::Cream, kNoticeTextBox, Align::Centre,
                         VerticalAlign::Centre),
               kNoticeText);
}

MenuItem* PopUp::addButton(const std::string& picture, Point position, MenuItem::Callback callback) {
    return menu->add(button(picture, std::move(callback)), position);
}

MenuItem* PopUp::addClosingButton(const std::string& picture, Point position, std::function<void()> onClose) {
    // The pop-up is removed first, so onClose already finds it gone and can open another in its
    // place. An empty onClose just closes.
    return addButton(picture, position, [this, onClose = std::move(onClose)] {
        remove();
        if (onClose) onClose();
    });
}
