#pragma once

#include "core/Prelude.h"

/// A two-state button that grows while it is pressed, like the standard one.
class ToggleButton : public ToggleItem {
public:
    using ToggleItem::ToggleItem;

    void selected() override;
    void unselected() override;
};
