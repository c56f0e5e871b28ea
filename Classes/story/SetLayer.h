#pragma once

#include "core/girlsObject.h"
#include "widgets/Traced.h"

inline constexpr char kTitleBackground[] = "start_bg.jpg";

/// The settings panel, which covers the title and takes every touch.
class SetLayer : public Traced<ColourLayer>, public girlsObject {
public:
    SetLayer() : Traced(Colour{0, 0, 0, 0}) {}

    bool init() override;
    bool onTouchBegan(const Touch&) override { return true; }
    void keyBackClicked() override;

private:
    /// Opens the contact page.
    void gocredit();
    /// Closes the panel.
    void quite();
};
