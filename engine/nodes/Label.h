#pragma once

#include <string>
#include <vector>

#include "engine/graphics/TextStyle.h"
#include "engine/scene/Node.h"

namespace engine {

struct TextLine;

/// UTF-8 text in the TrueType font, anchored at its centre and as large as its box or its text.
class Label : public Node {
public:
    Label(std::string text, const TextStyle& style);
    ~Label() override;

    static Ref<Label> create(std::string text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    int lineCount() const;
    /// The size that the text is set in: the style's, or less if that did not fit the box.
    float fontSize() const { return fontSize_; }
    /// The room that the lines take, which may be less than the box.
    Size textSize() const { return textSize_; }

protected:
    void draw(Painter& painter) const override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    std::vector<Ref<TextLine>> lines_;
    float fontSize_ = 0;
    Size textSize_;
};

}  // namespace engine
