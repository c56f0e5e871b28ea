#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {

/// A button that changes to its other picture at each tap, before its callback runs.
class ToggleItem : public MenuItem {
public:
    ToggleItem(Ref<Node> first, Ref<Node> second, Callback callback = {});

    /// 0 or 1.
    int state() const { return state_; }
    void setState(int state);
    void activate() override;

private:
    Ref<Node> faces_[2];
    int state_ = 0;
};

}  // namespace engine
