#pragma once

#include "core/Prelude.h"
#include "minigames/link/LinkBoard.h"

/// A tile of the link game, as a button.
class LinkLookItem : public MenuItem {
public:
    LinkLookItem(int kind, int order, Callback callback);

    static Ref<LinkLookItem> createWithMatchID(int kind, int order, Callback callback);

    /// The tile's kind.
    int getSpriteID() const { return spriteID; }
    int getMapOrder() const { return mapOrder; }
    Cell getMapPosition() const { return LinkBoard::transWithOrder(mapOrder); }

    void selectBig();
    void selectNormal();
    /// Takes the tile out of play with a little bounce.
    void vanish();

    void selected() override;
    void unselected() override;

private:
    void stopResizing();

    int spriteID;
    int mapOrder;
};
