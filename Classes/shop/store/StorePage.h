#pragma once

#include "core/KALayer.h"
#include "core/girlsObject.h"
#include "widgets/KaScrollview.h"

/// A page of the shop: a list of rows, centred on the page's origin, each with a buy button.
class StorePage : public KALayer, public girlsObject {
protected:
    void addList(float contentHeight);

    /// The row of a product or an item.
    Ref<Sprite> createShop(int id);

    /// A row's buy button was tapped.
    virtual void functionIAP(int id) = 0;

    KaScrollview* list = nullptr;
};
