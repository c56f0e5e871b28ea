#pragma once

#include "commands/Monkey.h"
#include "commands/StartingSaves.h"
#include "tests/support/GameTest.h"

/// A test made of numbered random cases. Two environment variables give its long form, or repeat one case:
/// ROBUSTNESS_CASES is how many are run, and ROBUSTNESS_FIRST the number of the first.
class RobustnessTest : public GameTest {
protected:
    /// Seeds the dice and sets the clock for each case, and prints its number in case it crashes.
    void forEachCase(int usualCount, const std::function<void()>& runCase);

    Monkey monkey{game};
};
