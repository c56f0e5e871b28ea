#pragma once

/// The seconds and the combo chain of one link board, and the pay that they come to.
struct LinkClock {
    LinkClock() = default;
    LinkClock(int seconds, int window) : timeLimit(seconds), timeLeft(seconds), comboWindow(window) {}

    /// A second passes; the chain ends when its window has run out.
    void tick();
    /// A pair is cleared. The first of a chain only opens the window; true if this one counts as a combo.
    bool countClear();
    float percentLeft() const;
    int reward() const;

    int timeLimit = 0;
    int timeLeft = 0;
    int comboWindow = 0;
    int comboTimer = 0;
    int comboNum = 0;
    bool comboArmed = false;
};
