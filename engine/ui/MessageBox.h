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

    /// Runs `onClosed` once the box is closed, by any button or the back key: once the player has seen it.
    void whenClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }
    void keyBackClicked() override { close(); }

private:
    void addButtons(Node& card);
    void close();

    std::function<void()> onConfirm_;
    std::function<void()> onClosed_;
};

}  // namespace engine
