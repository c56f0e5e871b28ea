#include "shop/Purchases.h"

#include "core/GameManager.h"
#include "core/GrantLedger.h"
#include "engine/data/UserDefaults.h"
#include "shop/GrantWarnings.h"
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

/// Gives what a purchase pays; false if it gives nothing, as a pack that is owned already may.
bool grantPaid(const Product& product, float price) {
    if (!product.isOwnedBy(player())) {
        player().grantFromOutside([&product, price](Player& payee) {
            payee.IAPPrice = decimalText(toFloat(payee.IAPPrice) + price);
            // Paid before the save and the news, so that the shop shows this bonus and the file keeps it.
            manager().checkBugGift(payee);
            product.payOut(payee);
        });
    } else if (product.repeat == Product::Repeat::Ignored) {
        return false;
    }
    unlock(product);
    player().grantFromOutside(
        [&product](Player& payee) { payee.FeathersDict.add(Feather::Gold, product.extraFeathers); });
    return true;
}

/// Unlocks a restored pack, unless it is owned already and does not renew. False for an owned pack whose
/// repeats are ignored, which is then neither saved nor told of.
bool grantRestored(const Product& pack) {
    if (!pack.isOwnedBy(player()) || pack.repeat == Product::Repeat::Renews) {
        unlock(pack);
    } else if (pack.repeat == Product::Repeat::Ignored) {
        return false;
    }
    return true;
}

/// The product that a grant is of; null for a gift code, or an index that names none.
const Product* productOf(const OutsideGrant& grant) {
    return grant.kind == OutsideGrant::Kind::Redeemed ? nullptr : findProduct(grant.product);
}

/// Gives the player what the grant holds, as it arrives and again at a start whose save does not hold it;
/// false if it gives nothing.
bool apply(const OutsideGrant& grant) {
    GrantLedger::shared().markApplied(grant.id);
    const Product* product = productOf(grant);
    switch (grant.kind) {
        case OutsideGrant::Kind::Paid:
            return product && grantPaid(*product, grant.price);
        case OutsideGrant::Kind::Restored:
            return product && product->isPack() && grantRestored(*product);
        case OutsideGrant::Kind::Redeemed:
            player().grantFromOutside([&grant](Player& payee) { payee.addGold(grant.coins); });
            return true;
    }
    return false;
}

/// Records a grant that has just arrived, gives it, saves it and tells of it. One that can be neither
/// recorded nor saved is told as lasting only until the game closes.
void arrive(OutsideGrant grant) {
    GrantLedger& ledger = GrantLedger::shared();
    const bool recorded = ledger.record(grant);
    if (!apply(grant)) return;
    const Product* product = productOf(grant);
    if (product && !product->isPack()) director().notify(Notification::CoinsGranted);
    const bool saved = player().saveSafely();
    if (product && product->isPack() && product->announced) director().notify(Notification::PackGranted);
    if (!recorded && !saved) showGrantNotKept(ledger.trouble());
}

/// A report of something that the game does not sell is dropped, but never without a word: the store that
/// sent it is wrong about what it sells.
void reportUnsold(const char* callback, int productIndex, const char* kind) {
    logError("{}({}) was ignored, because the game sells no such {}", callback, productIndex, kind);
}

/// The shop's bonus pop-up shows the feathers of the callback that it hears of, and of no earlier one.
void forgetLastBonus() {
    manager().lastBonusFeathers = 0;
}

}  // namespace

void Purchases::cpay(int productIndex) {
    forgetLastBonus();
    if (findProduct(productIndex)) {
        arrive({.kind = OutsideGrant::Kind::Paid, .product = productIndex, .price = priceOf(productIndex)});
    } else {
        reportUnsold("cpay", productIndex, "product");
    }
    checkBonus();
}

void Purchases::crestorepay(int productIndex) {
    forgetLastBonus();
    const Product* product = findProduct(productIndex);
    if (product && product->isPack()) {
        arrive({.kind = OutsideGrant::Kind::Restored, .product = productIndex});
    } else if (productIndex == kVideoOver) {
        director().notify(Notification::VideoOver);
    } else {
        reportUnsold("crestorepay", productIndex, "pack");
    }
    checkBonus();
}

void Purchases::redeemcoin(int coins) {
    logDebug("try to redeemcoin");
    if (coins <= 0) return logError("a gift code for {} coins was ignored", coins);
    arrive({.kind = OutsideGrant::Kind::Redeemed, .coins = coins});
}

bool Purchases::mayStart() {
    GrantLedger& ledger = GrantLedger::shared();
    if (ledger.couldRecordNow()) return true;
    logError("no purchase is started: {} cannot be written ({})", GrantLedger::path().string(),
             ledger.trouble().message());
    showCannotKeepPurchases(ledger.trouble());
    return false;
}

void Purchases::applyRecorded() {
    GrantLedger& ledger = GrantLedger::shared();
    if (ledger.isEmpty()) return;
    for (const OutsideGrant& grant : ledger.pending()) apply(grant);
    manager().checkBugGift();
    forgetLastBonus();
    player().saveSafely();
}

void Purchases::comment() {
    director().userDefaults().setBool(kMayAskForReview, false);
    director().userDefaults().flush();
}
