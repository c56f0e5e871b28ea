/*
 * Builds the notices about purchases and grants that cannot be kept, each through one helper that
 * puts a pop-up with a closing button on the director's overlay. Two of them put the system's
 * reason into their text and do nothing more on closing. The third asks the shared ledger whether
 * a damaged record was found, and reports back to it from the closing button.
 */
#include "shop/GrantWarnings.h"

#include "core/GrantLedger.h"
#include "core/Prelude.h"
#include "core/Resources.h"
#include "widgets/PopUp.h"

namespace {

/// Over every screen, in the shape of what the game says of its saves.
void warn(const std::string& heading, const std::string& text, std::function<void()> onClose = {}) {
    loadSharedSheets();  // A grant may arrive before the title, which loads them.
    auto popUp = make<PopUp>(kTallPanel, Priority::Notice);
    popUp->addNotice(heading, text);
    popUp->addClosingButton(kGotItButton, popUp->middleButton(), std::move(onClose));
    director().overlay().add(popUp);
}

}  // namespace

void showCannotKeepPurchases(std::error_code reason) {
    warn("Cannot buy now",
         fmt::format("The game cannot keep its record of purchases in its save folder ({}), so a "
                     "purchase would not be kept. Nothing has been bought; try again later.",
                     reason.message()));
}

void showGrantNotKept(std::error_code reason) {
    warn("Not kept", fmt::format("The game cannot write to its save folder ({}), so what you have just been "
                                 "given lasts only until the game closes.",
                                 reason.message()));
}

void tellOfADamagedRecord() {
    GrantLedger& ledger = GrantLedger::shared();
    const auto& keptAs = ledger.damagedRecord();
    // No name means that no damaged record was set aside, so an ordinary start shows nothing. The
    // pointer is tested here because the text below needs the name.
    if (!keptAs) return;
    warn(
        "Record damaged",
        fmt::format("The record of your latest purchases is damaged: any that could not be read from it "
                    "and that your save does not hold yet are lost. It is kept in {} as {}. The rest of your "
                    "save is as it was.",
                    GrantLedger::path().parent_path().string(), *keptAs),
        [] { GrantLedger::shared().damageSeen(); });
}
