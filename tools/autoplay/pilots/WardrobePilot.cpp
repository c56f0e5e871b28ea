#include "driver/Flight.h"

namespace {

const Pilot wardrobe("clothesLayer",
                     Pilot::tapping({"button_gotit.png", "btn_cancel_s.png", "btn_back.png"}));

}  // namespace
