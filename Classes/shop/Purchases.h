#pragma once

/// What the Java side reports, on the main thread and at any moment, even with no game under way. It is part
/// of the same application, so its word is taken without a receipt. What it grants is saved at once, even in
/// the middle of a month, whose own changes wait for its end.
namespace Purchases {

/// Reported as a restore in place of a product: a rewarded video has ended.
inline constexpr int kVideoOver = 9090;

/// A product was paid for.
void cpay(int productIndex);
/// A pack that was bought earlier is restored, without its coins and feathers.
void crestorepay(int productIndex);
/// A gift code was redeemed. An amount that is not positive is logged and ignored.
void redeemcoin(int coins);
/// The review page was opened.
void comment();

}  // namespace Purchases
