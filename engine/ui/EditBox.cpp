/*
 * Keeps one line of typed text and shows it with a caret. A touch inside takes the input's focus,
 * and that focus alone decides whether the box is being edited. Each change of the text or the
 * focus ends in refresh(), which rebuilds the label, the placeholder and the caret from that
 * state.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/base/Text.h"
#include "engine/nodes/ColourLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/ui/Menu.h"

namespace engine {

namespace {

constexpr float kPadding = 20;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kPlaceholderOpacity = 140;

// Control characters are refused, line breaks among them, which keeps the text to one line. So is
// Unicode's replacement character.
bool isPrintable(std::string_view character) {
    const char32_t code = takeCharacter(character);
    return code >= ' ' && !(code >= 0x7F && code < 0xA0) && code != 0xFFFD;
}

}  // namespace

EditBox::EditBox(Size size, const std::string& background, const TextStyle& style) : background_(background) {
    setSize(size);
    setPlacedByCorner(false);
    enableTouch(kMenuPriority);
    add(NineSlice::named(background, size), middle());

    auto addLabel = [&] {
        auto* label = add(Label::create("", {style.size, style.bold, style.colour, {}, Align::Left}),
                          {kPadding, middle().y});
        label->setAnchor(anchors::kLeft);
        return label;
    };
    placeholder_ = addLabel();
    placeholder_->setOpacity(kPlaceholderOpacity);
    label_ = addLabel();
    caret_ = add(make<ColourLayer>(style.colour, Size(kCaretWidth, style.size)));
    // Needs both labels and the caret, so it comes last.
    refresh();
}

void EditBox::setText(std::string_view text) {
    text_.clear();
    // Set text passes the same filter and limit as typed text.
    insert(text);
}

void EditBox::setPlaceholder(std::string text, Colour colour) {
    placeholder_->setText(std::move(text));
    placeholder_->setColour(colour);
}

const std::string& EditBox::placeholder() const {
    return placeholder_->text();
}

bool EditBox::isEditing() const {
    return director().input().focus() == this;
}

void EditBox::insert(std::string_view typed) {
    auto length = std::ssize(characters(text_));
    for (const std::string_view character : characters(typed)) {
        // Refused characters do not use up the limit. With a limit of 5 and "abc" present, typing
        // "d", a line break and "ef" gives "abcde".
        if (isPrintable(character) && length++ < maxLength_) text_ += character;
    }
    refresh();
}

void EditBox::backspace() {
    // Removes all the bytes of the last character, such as both of an "é" in UTF-8.
    if (!text_.empty()) text_.resize(text_.size() - characters(text_).back().size());
    refresh();
}

void EditBox::endEditing() {
    if (!isEditing()) return;
    director().input().setFocus(nullptr);
    refresh();
}

void EditBox::pressReturn() {
    // The edit ends first, so the callback may give the focus to another box.
    endEditing();
    if (onReturn) onReturn();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (!isShown() || !contains(touch.location)) {
        endEditing();
        return false;
    }
    Input& input = director().input();
    // The other box must end its own edit, or its caret would stay on show.
    if (input.focus() && !isEditing()) input.focus()->endEditing();
    input.setFocus(this);
    refresh();
    return true;
}

void EditBox::refresh() {
    label_->setText(text_);
    placeholder_->setVisible(text_.empty());

    // A label leaves out the spaces at its end, but the caret stands after them.
    const auto spaces = text_.size() - (text_.find_last_not_of(' ') + 1);
    const float textWidth = label_->width() + spaces * label_->fontSize() / 4;
    const float room = std::max(width() - 2 * kPadding, 1.0f);
    // Text that is too wide shrinks to fit: in a box 300 wide the room is 260, so a width of 520
    // gets scale 0.5 and the caret stands at 281.
    label_->setScale(textWidth > room ? room / textWidth : 1);

    caret_->setPosition({kPadding + std::min(textWidth, room) + 1, middle().y - caret_->height() / 2});
    caret_->setVisible(isEditing());
    // Without this, each refresh would add another blink. Starting afresh also keeps the caret
    // visible for the first half second after a key.
    caret_->stopActions();
    if (isEditing()) caret_->run(forever(sequence(wait(kBlinkSeconds), hide(), wait(kBlinkSeconds), show())));
}

}  // namespace engine
