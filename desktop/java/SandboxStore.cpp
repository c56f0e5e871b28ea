#include "desktop/java/SandboxStore.h"

#include <map>

#include "core/Prelude.h"
#include "engine/data/UserDefaults.h"
#include "shop/Products.h"
#include "shop/Purchases.h"

namespace {

constexpr char kTitle[] = "Sandbox store";

const std::map<int, std::string> kPrices = {
    {1, "0.99"},  {2, "2.99"},  {3, "6.99"},  {4, "9.99"},  {5, "14.99"}, {6, "29.99"}, {7, "89.99"},
    {8, "1.99"},  {9, "1.99"},  {10, "2.99"}, {11, "1.99"}, {12, "3.99"}, {13, "2.99"}, {14, "2.99"},
    {15, "2.99"}, {16, "3.99"}, {17, "6.99"}, {18, "1.99"}, {19, "0.99"}};

std::string recordKey(const Product& pack) {
    return fmt::format("sandbox_pack_{}", pack.index);
}

void complete(const Product& product) {
    if (product.isPack()) {
        director().userDefaults().setBool(recordKey(product), true);
        director().userDefaults().flush();
    }
    Purchases::cpay(product.index);
}

}  // namespace

std::string SandboxStore::price(int productIndex) {
    const auto found = kPrices.find(productIndex);
    return found == kPrices.end() ? "" : found->second;
}

void SandboxStore::offer(int productIndex) {
    const Product* product = findProduct(productIndex);
    if (!product) return;
    const std::string question =
        fmt::format("Buy this for {}?\nIt is only pretend: nothing is charged.", price(productIndex));
    director().showQuestion(kTitle, question, [product] { complete(*product); });
}

void SandboxStore::restorePacks() {
    int restored = 0;
    for (const Product& pack : allProducts()) {
        if (!director().userDefaults().getBool(recordKey(pack))) continue;
        Purchases::crestorepay(pack.index);
        ++restored;
    }
    director().showMessage(kTitle, restored == 0 ? "No pack has been bought on this computer."
                                                 : fmt::format("Packs restored: {}", restored));
}
