#pragma once

#include "source/Values.h"

namespace assetc {

/// Calls one of the functions that expressions offer: `darker`, `min`, `reward` and the rest.
std::string callFunction(std::string_view name, const Words& arguments, const Values& values);

}  // namespace assetc
