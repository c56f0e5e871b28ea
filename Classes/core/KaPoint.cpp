/*
 * Maps design-grid points to the window and finds worded resources.
 */
#include "core/KaPoint.h"

#include "core/Prelude.h"

Point KaPoint::spIOS1(int x, int y) {
    const Size window = windowSize();
    // Each axis has its own scale: in a 640 by 1200 window, (320, 480) becomes (320, 600).
    return {x * (window.width / kDesignGrid.width), y * (window.height / kDesignGrid.height)};
}

std::string KaPoint::LP(std::string_view path) {
    return std::string("ios_en/").append(path);
}

std::string KaPoint::RB(int number) {
    const std::string path = LP("data/RBS.plist");
    const Value& text = director().files().propertyList(path).at(number);
    if (!text.isText()) logError("{} has no text number {}", path, number);
    return text.text();
}

std::string KaPoint::PointToStringFunc(Point point) {
    // Doubled braces print as single ones: {3,4.5}.
    return fmt::format("{{{:g},{:g}}}", point.x, point.y);
}
