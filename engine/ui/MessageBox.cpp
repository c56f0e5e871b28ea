/*
 * Builds a message card from rounded plates and labels, stacked from the bottom up so that its
 * height follows its text. The constructor measures the labels, sizes the card to them and leaves
 * the buttons to `addButtons`. The buttons and the back key all end in `close`, which takes the
 * box out of the scene and then runs the waiting `onClosed_`.
 */
#include "engine/ui/MessageBox.h"

#include <limits>
#include <utility>

#include "engine/graphics/Painter.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Menu.h"

namespace engine {

namespace {

// The layer and its menu both take touches at this same priority.
constexpr int kBeforeAll = std::numeric_limits<int>::min();
constexpr Colour kVeil{20, 12, 28, 150};
constexpr Colour kPaper{255, 248, 234};
constexpr Colour kInk{84, 56, 52};
constexpr Colour kAccent{214, 92, 110};
constexpr Colour kQuiet{150, 130, 122};
constexpr float kCardWidth = 520;
constexpr float kMargin = 36;
constexpr float kGap = 22;
constexpr float kRadius = 24;
constexpr Size kButtonSize{208, 68};

/// A rounded rectangle of one colour, anchored at its centre.
class Plate : public Node {
public:
    Plate(Size size, Colour colour, std::string name = {}) : name_(std::move(name)) {
        setSize(size);
        setColour(colour);
        setAnchor(anchors::kCentre);
    }

    std::string pictureName() const override { return name_; }

protected:
    void draw(Painter& painter) const override { painter.fillRounded({{}, size()}, kRadius); }

private:
    std::string name_;
};

Ref<MenuItem> makeButton(const std::string& name, const std::string& caption, Colour colour,
                         MenuItem::Callback callback) {
    constexpr Colour kPressedShade{210, 210, 210};
    auto button = make<MenuItem>(make<Plate>(kButtonSize, colour, name),
                                 make<Plate>(kButtonSize, colour * kPressedShade), std::move(callback));
    button->add(Label::create(caption, {.size = 28, .bold = true}), button->middle());
    return button;
}

}  // namespace

MessageBox::MessageBox(const std::string& title, const std::string& text, std::function<void()> onConfirm)
    : ColourLayer(kVeil), onConfirm_(std::move(onConfirm)) {
    enableTouch(kBeforeAll);
    // The text column is 520 - 2 * 36 = 448 wide. Both labels must exist before the card, because
    // the card's height is worked out from theirs.
    const Size column(kCardWidth - 2 * kMargin, 0);
    const auto heading = Label::create(title, {.size = 32, .bold = true, .colour = kAccent, .box = column});
    const auto body = Label::create(text, {.size = 27, .colour = kInk, .box = column});

    // The buttons with a margin below and above take 2 * 36 + 68 = 140 points. With a body 60
    // high, the heading then starts at 140 + 60 + 22 = 222.
    const float bodyBottom = 2 * kMargin + kButtonSize.height;
    const float headingBottom = bodyBottom + body->height() + kGap;
    auto* card =
        add(make<Plate>(Size(kCardWidth, headingBottom + heading->height() + kMargin), kPaper), middle());
    card->add(heading, {kCardWidth / 2, headingBottom + heading->height() / 2});
    card->add(body, {kCardWidth / 2, bodyBottom + body->height() / 2});
    addButtons(*card);
}

void MessageBox::addButtons(Node& card) {
    auto* menu = card.add(make<Menu>(kBeforeAll));
    const Point centre(kCardWidth / 2, kMargin + kButtonSize.height / 2);
    // With two buttons each centre moves (208 + 22) / 2 = 115 points aside, which leaves exactly
    // the gap between them; a lone OK stays in the middle.
    const Point aside(onConfirm_ ? (kButtonSize.width + kGap) / 2 : 0, 0);
    // The box closes first, so `onClosed_` runs before `onConfirm_`.
    auto confirm = [this] {
        close();
        if (onConfirm_) onConfirm_();
    };
    menu->add(makeButton("message_ok", "OK", kAccent, confirm), centre + aside);
    if (onConfirm_)
        menu->add(makeButton("message_cancel", "Cancel", kQuiet, [this] { close(); }), centre - aside);
}

void MessageBox::close() {
    remove();
    // The callback is emptied before it runs, so closing again from within it does not run it
    // twice.
    if (onClosed_) std::exchange(onClosed_, nullptr)();
}

}  // namespace engine
