#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

inline constexpr int kMenuPriority = -128;

/// Follows the finger over the `MenuItem`s among its children and activates the one it is lifted on.
/// It starts at the origin, swallows the touches that begin on an item, and tints all that it holds.
class Menu : public Layer {
public:
    explicit Menu(int priority = kMenuPriority);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// The topmost visible, enabled item at a point of the window, unless a scroll view hides it there.
    MenuItem* itemAt(Point world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// The item under the finger; it is still set, though unselected, after the touch.
    Weak<MenuItem> selectedItem;

private:
    bool enabled_ = true;
};

}  // namespace engine
