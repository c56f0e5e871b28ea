#pragma once

#include <string>

#include "core/Prelude.h"
#include "minigames/battle/Monster.h"

/// A health bar with "now/most" written across it, centred on its position.
class HealthGauge : public Node {
public:
    /// `gap` is the room on either side of the slash.
    HealthGauge(const std::string& barFrame, float gap);

    void showBar(const Fighter& fighter);
    void showFigures(const Fighter& fighter);

    ProgressBar* const bar;

private:
    DigitLabel* const health;
    DigitLabel* const maxHealth;
};
