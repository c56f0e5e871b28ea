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
    /// Why there is nothing to walk for `prefix`, when no leg's name begins so; empty if there is.
    static std::string complaintAboutPrefix(const std::string& prefix);
};

/// Continues a new save, as `edit` changes it, at the hub. The child's age may bring a scene to the first
/// arrival, a feast day or the fourteenth birthday, which plays once and holds back the hub's other arrival
/// checks: it is tapped through, and the game left and continued again, so that those checks run.
void comeHome(Driver& driver, const Driver::ProfileEdit& edit = {});
void waitForEvent(Driver& driver);

void shootAfter(Driver& driver, float seconds, const std::string& name);
/// Taps a button and takes the screenshot once what it opens has settled.
void tapAndShoot(Driver& driver, std::string_view picture, const std::string& name);
