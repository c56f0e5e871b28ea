#pragma once

#include <functional>
#include <string>

#include "engine/nodes/ColourLayer.h"

namespace engine {

/// A modal card with a title and a text. It needs no pictures. With `onConfirm` it has OK and Cancel, without
/// it only OK; the back key closes it unconfirmed.
class MessageBox : public ColourLayer {
public:
    MessageBox(const std::string& title, const std::string& text, std::function<void()> onConfirm);

    void keyBackClicked() override { remove(); }

private:
    void addButtons(Node& card);

    std::function<void()> onConfirm_;
};

}  // namespace engine
