#pragma once

#include "engine/scene/Input.h"
#include "tests/support/GameTest.h"

/// An empty scene of a game under way, and buttons that note their taps.
class WidgetTest : public GameTest {
protected:
    WidgetTest() { beginGame(); }

    static Scene& scene() { return *director().scene(); }
    static Input& finger() { return director().input(); }

    /// A callback that adds a name to `fired`.
    MenuItem::Callback note(std::string name) {
        return [this, name] { fired.push_back(name); };
    }

    /// A picture of 208 by 76 points.
    static constexpr char kPicture[] = "button_gotit.png";
    std::vector<std::string> fired;
};
