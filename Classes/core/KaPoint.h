#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

/// The grid that every screen is laid out on. A taller window stretches it upward.
inline constexpr engine::Size kDesignGrid{640, 960};

/// Layout points, the paths of worded resources, and the interface's texts.
class KaPoint {
public:
    /// A point of the design grid, stretched to the window.
    static engine::Point spIOS1(int x, int y);
    static engine::Point spIOS3(int x, int y) { return spIOS1(x, y); }

    /// The point as it stands.
    static constexpr engine::Point spIOS2(int x, int y) { return {x, y}; }
    static constexpr engine::Point spIOS4(int x, int y) { return spIOS2(x, y); }

    /// The path of a resource that carries words, in the game's language.
    static std::string LP(std::string_view path);

    /// One of the interface's numbered texts. An unknown number logs an error and gives the empty text.
    static std::string RB(int number);

    static std::string PointToStringFunc(engine::Point point);

    /// Never 0: every device gets the tablet layout.
    static constexpr int isThePad() { return 2; }
};
