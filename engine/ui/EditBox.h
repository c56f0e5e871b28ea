#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/graphics/TextStyle.h"
#include "engine/scene/Layer.h"

namespace engine {

class Label;

/// One line of text that the player types after tapping it. Anchored at its centre.
/// It takes touches at the menus' priority; a touch elsewhere ends the edit.
class EditBox : public Layer {
public:
    /// `background` is a frame or file, stretched as a nine-slice. Of `style`, the size, weight and colour
    /// count.
    EditBox(Size size, const std::string& background, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Shown faintly while the text is empty.
    void setPlaceholder(std::string text, Colour colour);
    /// What is shown while the text is empty.
    const std::string& placeholder() const;
    /// In characters, not bytes.
    void setMaxLength(int length) { maxLength_ = length; }
    std::string pictureName() const override { return background_; }

    bool isEditing() const;
    void insert(std::string_view typed);
    void backspace();
    /// Gives up the caret.
    void endEditing();
    /// Ends the edit and calls `onReturn`.
    void pressReturn();

    bool onTouchBegan(const Touch& touch) override;

    /// Called when the return key ends an edit.
    std::function<void()> onReturn;

private:
    void refresh();

    std::string text_;
    std::string background_;
    int maxLength_ = 255;
    Label* label_;
    Label* placeholder_;
    Node* caret_;
};

}  // namespace engine
