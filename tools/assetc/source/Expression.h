#pragma once

#include "source/Values.h"

namespace assetc {

/// The value of what stands between `{{` and `}}`.
std::string evaluate(std::string_view expression, const Values& values);

/// Replaces each `{{expression}}` by its value.
std::string interpolate(std::string_view text, const Values& values);

/// Tests "name", "name=a,b", "name!=a" or a comparison of numbers; "and" and "or" join several.
bool holds(std::string_view condition, const Values& values);

/// The items of a list of words, with each range "1..4" spelled out.
Words spellOut(const Words& words, const Values& values);

/// The values for each turn of a loop written "a,b in 1,2 3,4" or "n in 1..10".
std::vector<Settings> turnsOf(std::string_view loop, const Values& values);

}  // namespace assetc
