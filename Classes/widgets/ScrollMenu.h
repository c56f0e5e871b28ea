#pragma once

#include "core/Prelude.h"

/// The menu for buttons inside a scrolling list. It lets every touch pass on, and fires a button for a tap
/// but never for a drag, even one that comes back to the button. A drag counts along the way the view
/// around the menu scrolls, as the view's own does.
class ScrollMenu : public Menu {
public:
    explicit ScrollMenu(int priority = kMenuPriority);

    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    /// The nearest view that the menu scrolls in, or null.
    const ScrollView* enclosingView() const;
    bool isDrag(const Touch& touch) const;
    /// Lets the button go for the rest of the touch.
    void letGo(const Touch& touch);
};
