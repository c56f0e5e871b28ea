#pragma once

#include "tools/bench/Figures.h"

/// What one run of the benchmark measured.
struct Results {
    double floorStart = 0;
    double gameStart = 0;
    Figures floor;
    Figures window;
    Figures headless;
};

/// Prints each figure beside its floor and its target. False if a target was missed.
bool printReport(const Results& results);
