#pragma once

#include <string>

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A number drawn from a digit atlas: equal cells for consecutive characters. Anchored at its centre.
/// A character that the atlas lacks leaves its cell empty.
class DigitLabel : public Node {
public:
    DigitLabel(std::string text, const std::string& atlas, Size cell, char first = '0');

    static Ref<DigitLabel> create(std::string text, const std::string& atlas, Size cell);
    static Ref<DigitLabel> create(int number, const std::string& atlas, Size cell);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setNumber(int number);
    std::string pictureName() const override { return atlas_.name; }

protected:
    void draw(Painter& painter) const override;

private:
    std::string text_;
    Picture atlas_;
    Size cell_;
    char first_;
};

}  // namespace engine
