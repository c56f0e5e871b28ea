#pragma once

#include "core/girlsObject.h"

inline constexpr char kTitleBackground[] = "start_bg.jpg";

/// The settings panel, which covers the title and takes every touch.
class SetLayer : public ColourLayer, public girlsObject {
public:
    SetLayer() : ColourLayer({0, 0, 0, 0}) {}

    bool init() override;
    void keyBackClicked() override;

private:
    void onEnter() override;
    void onExit() override;

    /// Opens the contact page.
    void gocredit();
    /// Closes the panel.
    void quite();
};
