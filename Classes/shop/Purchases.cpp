#include "shop/Purchases.h"

#include "core/GameManager.h"
#include "engine/data/UserDefaults.h"
#include "shop/Products.h"

namespace {

constexpr char kMayAskForReview[] = "cantalk_y";

GameManager& manager() {
    return *GameManager::shareGameManager();
}

Player& player() {
    return *manager().player;
}

/// The price that the Java side gives, which adds to the money spent. One below 0 would take from it.
float priceOf(int productIndex) {
    const std::string text = manager().bridge->c2d_get_price(productIndex);
    const float price = toFloat(text);
    if (price >= 0) return price;
    logError("the price \"{}\" of product {} was counted as 0", text, productIndex);
    return 0;
}

/// The bonus check that ends each callback. What it pays is saved at once.
void checkBonus() {
    if (manager().checkBugGift() > 0) player().saveSafely();
}

void unlock(const Product& product) {
    player().grantFromOutside([&product](Player& owner) { product.unlock(owner); });
    if (product.flag == &Player::noAD) manager().bridge->c2d_hideAd();
}

void saveAndAnnounce(const Product& product) {
    if (!product.isPack()) director().notify(Notification::CoinsGranted);
    player().saveSafely();
    if (product.isPack() && product.announced) director().notify(Notification::PackGranted);
}

void grant(const Product& product, float price) {
    if (!product.isOwnedBy(player())) {
        player().grantFromOutside([&product, price](Player& payee) {
            payee.IAPPrice = decimalText(toFloat(payee.IAPPrice) + price);
            // Paid before the save and the news, so that the shop shows this bonus and the file keeps it.
            manager().checkBugGift(payee);
            product.payOut(payee);
        });
    } else if (product.repeat == Product::Repeat::Ignored) {
        return;
    }
    unlock(product);
    player().grantFromOutside(
        [&product](Player& payee) { payee.FeathersDict.add(Feather::Gold, product.extraFeathers); });
    saveAndAnnounce(product);
}

void restore(const Product& pack) {
    if (!pack.isOwnedBy(player()) || pack.repeat == Product::Repeat::Renews) {
        unlock(pack);
    } else if (pack.repeat == Product::Repeat::Ignored) {
        return;
    }
    saveAndAnnounce(pack);
}

/// The shop's bonus pop-up shows the feathers of the callback that it hears of, and of no earlier one.
void forgetLastBonus() {
    manager().lastBonusFeathers = 0;
}

}  // namespace

void Purchases::cpay(int productIndex) {
    forgetLastBonus();
    const float price = priceOf(productIndex);
    if (const Product* product = findProduct(productIndex)) grant(*product, price);
    checkBonus();
}

void Purchases::crestorepay(int productIndex) {
    forgetLastBonus();
    const Product* product = findProduct(productIndex);
    if (product && product->isPack()) restore(*product);
    if (productIndex == kVideoOver) director().notify(Notification::VideoOver);
    checkBonus();
}

void Purchases::redeemcoin(int coins) {
    logDebug("try to redeemcoin");
    if (coins <= 0) return logError("a gift code for {} coins was ignored", coins);
    player().grantFromOutside([coins](Player& payee) { payee.addGold(coins); });
    player().saveSafely();
}

void Purchases::comment() {
    director().userDefaults().setBool(kMayAskForReview, false);
    director().userDefaults().flush();
}
