#pragma once

#include "core/KALayer.h"
#include "core/girlsObject.h"

/// A page of the login window. It covers the window and is built anew each time its tab is tapped.
class LoginPage : public KALayer, public girlsObject {
protected:
    /// Where a row shows its day and its mark.
    static constexpr Point kStampPlace{456, 68};

    /// Where the page's list has its centre.
    static Point listCentre() { return windowCentre() - Point(0, 20); }

    /// Marks a row as paid.
    static Sprite* addMark(Node& row) {
        return row.add(Sprite::fromFile(KaPoint::LP("login/jl_btn_mark.png")), kStampPlace);
    }
};
