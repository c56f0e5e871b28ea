#pragma once

#include <vector>

#include "core/Prelude.h"

/// A tab bar: the item that was tapped last keeps its selected look.
class ChoseOnlyMenu : public Menu {
public:
    static Ref<ChoseOnlyMenu> create() { return createWithArray({}); }
    static Ref<ChoseOnlyMenu> createWithArray(const std::vector<Ref<MenuItem>>& items);

    MenuItem* nowItem() const { return selectedItem; }

    /// Records the chosen item without changing its look.
    void setNowItem(MenuItem* item) { selectedItem = item; }

    /// Unselects the chosen item and forgets it.
    void becameBack();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void unselectAllBut(const MenuItem* kept);
};
