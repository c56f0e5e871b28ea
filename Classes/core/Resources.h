#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/TextDict.h"

/// A property list among the resources. A missing one logs an error and reads as empty.
const Value& propertyList(const std::string& path);

/// The display names of the attributes and the coins, by key, in the order in which changes are listed.
TextDict attributeNames();

/// Makes the frames of the sheets that all screens share available for good. Calling it again does no harm.
void loadSharedSheets();
