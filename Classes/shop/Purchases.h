#pragma once

/// What the Java side reports, on the main thread and at any moment, even with no game under way. It is part
/// of the same application, so its word is taken without a receipt. What it grants is saved at once, even in
/// the middle of a month, whose own changes wait for its end; and it is first written to the record of grants
/// (`GrantLedger`), so that it is kept even while the save file is not written.
namespace Purchases {

/// Reported as a restore in place of a product: a rewarded video has ended.
inline constexpr int kVideoOver = 9090;

/// A product was paid for. A number that names no product is logged as an error and grants nothing.
void cpay(int productIndex);
/// A pack that was bought earlier is restored, without its coins and feathers. A number that names no pack
/// (nor `kVideoOver`) is logged as an error and restores nothing.
void crestorepay(int productIndex);
/// A gift code was redeemed. An amount that is not positive is logged and ignored.
void redeemcoin(int coins);
/// The review page was opened.
void comment();

/// Whether a purchase or a restore may be asked of the Java side: only while what it grants can be kept.
/// Where it cannot, the player is told why, over the screen.
bool mayStart();
/// Applies, without a word, the recorded grants that the save does not hold yet, and saves. The game calls it
/// at its start: what is granted reaches only the world, which the title has already.
void applyRecorded();

}  // namespace Purchases
