#pragma once

#include <functional>
#include <string>

#include "driver/Driver.h"

/// One leg of the tour: it visits the screens and pop-ups of one area and takes a screenshot of each. Define
/// one at file level. Every leg starts at the logo of a first launch.
class TourLeg {
public:
    TourLeg(const std::string& name, std::function<void(Driver&)> walk);

    /// Walks the legs whose names begin with `prefix`, in the order of their names. Each leg keeps its saves
    /// in a new folder below the driver's.
    static void walkAll(Driver& driver, const std::string& prefix);
};

void shootAfter(Driver& driver, float seconds, const std::string& name);
/// Taps a button and takes the screenshot once what it opens has settled.
void tapAndShoot(Driver& driver, std::string_view picture, const std::string& name);
