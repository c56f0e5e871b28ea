#pragma once

#include "core/girlsObject.h"
#include "widgets/MaskLayercolor.h"
#include "widgets/Traced.h"

/// The base of the pop-ups that lead to an offer of the Java side: a veil that takes every touch.
class OfferPopUp : public Traced<MaskLayercolor>, public girlsObject {
public:
    explicit OfferPopUp(int priority) : Traced(priority) { logDebug("Mission Layer init"); }
};
