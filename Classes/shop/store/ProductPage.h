#pragma once

#include <vector>

#include "shop/store/StorePage.h"

/// A page of products that the Java side bills for. Buying only starts the purchase; the grant comes back
/// through `Purchases`.
class ProductPage : public StorePage {
public:
    bool init() override;

protected:
    ProductPage(float contentHeight, const char* badge) : contentHeight(contentHeight), badge(badge) {}

    /// The indices of the products on show.
    virtual std::vector<int> calcOrder() const = 0;

    /// Fills the list.
    virtual void initGoldStore();

    /// Opens the free-coins pop-up.
    virtual void functionFreeButton();

    /// Adds a button in the middle of the list, `depth` below its top.
    void addToList(const Ref<MenuItem>& item, float depth);

private:
    void initScrollview();
    void addProduct(int product, int row);
    void functionIAP(int product) override;

    float contentHeight;
    const char* badge;
};
