#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class EditBox;

enum class Key { Back, Backspace, Return };

/// Hands the finger and the keys to the layers on stage. Hosts feed it, in the window's points.
class Input {
public:
    Input();
    ~Input();

    void touchBegan(Point location);
    void touchMoved(Point location);
    void touchEnded(Point location);
    void touchCancelled();
    void pressKey(Key key);
    /// Types UTF-8 text into the edit box that has the caret, if any.
    void typeText(std::string_view text);

    /// The layers that take touches, in the order in which they are asked.
    const std::vector<Layer*>& touchHandlers() const { return touchHandlers_; }
    /// The edit box that has the caret, or null.
    EditBox* focus() const;
    void setFocus(EditBox* box);

private:
    friend class Layer;

    void listenForTouches(Layer& layer, bool listens);
    void listenForBackKey(Layer& layer, bool listens);
    /// The finger is now there.
    void follow(Point location);
    void tellClaimants(void (Layer::*handler)(const Touch&));
    void pressBack();

    std::vector<Layer*> touchHandlers_;
    std::vector<Layer*> backKeyHandlers_;
    std::vector<Weak<Layer>> claimants_;
    Touch touch_;
    Weak<EditBox> focus_;
};

}  // namespace engine
