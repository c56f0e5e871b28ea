#pragma once

#include "core/Prelude.h"

/// The menu for buttons inside a scrolling list. It lets every touch pass on, and fires a button for a tap
/// but never for a drag.
class ScrollMenu : public Menu {
public:
    explicit ScrollMenu(int priority = kMenuPriority);

    void onTouchEnded(const Touch& touch) override;
};
