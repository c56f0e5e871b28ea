/*
 * Lists the products that are not packs, in the order of the product table.
 */
#include "shop/store/IapStore.h"

#include "shop/Products.h"

std::vector<int> IapStore::calcOrder() const {
    std::vector<int> order;
    for (const Product& product : allProducts()) {
        if (!product.isPack()) order.push_back(product.index);
    }
    return order;
}
