/*
 * Looks up keys in the fixed attribute tables and derives icons and good or bad from them.
 */
#include "core/Attributes.h"

#include <fmt/core.h>

#include <algorithm>

bool isAttribute(std::string_view key) {
    return std::ranges::count(kAttributes, key) > 0;
}

bool isAffection(std::string_view key) {
    return std::ranges::count(kAffections, key) > 0;
}

bool isFeather(std::string_view key) {
    return std::ranges::count(kFeathers, key) > 0;
}

// A key that is not found yields the end position, so any unknown key gets 11, just as coins do.
int attributeIconNumber(std::string_view key) {
    return static_cast<int>(std::ranges::find(kAttributes, key) - kAttributes.begin()) + 1;
}

std::string attributeIcon(std::string_view key, int change) {
    return fmt::format("att{}_{}.png", attributeIconNumber(key), change > 0 ? 1 : 2);
}

// For tiredness the result flips: a change of -3 is good, +3 is not.
bool isGoodChange(std::string_view key, int change) {
    return (change > 0) != (key == Attribute::Tired);
}
