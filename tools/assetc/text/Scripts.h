#pragma once

#include "text/Tables.h"

namespace assetc {

/// Plans a file for every event below `folder`, and a second where a son's differs. Their rewards go into
/// `tables`.
void planScripts(const fs::path& folder, Tables& tables, Plan& plan);

}  // namespace assetc
