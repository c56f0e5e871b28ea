#include "shop/GrantWarnings.h"

#include "core/Prelude.h"
#include "core/Resources.h"
#include "widgets/PopUp.h"

namespace {

/// Over every screen, in the shape of what the game says of its saves.
void warn(const std::string& heading, const std::string& text) {
    loadSharedSheets();  // A grant may arrive before the title, which loads them.
    auto popUp = make<PopUp>(kTallPanel, Priority::Notice);
    popUp->addNotice(heading, text);
    popUp->addClosingButton(kGotItButton, popUp->middleButton());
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
