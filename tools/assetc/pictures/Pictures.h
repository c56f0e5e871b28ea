#pragma once

#include "pictures/Studio.h"
#include "pipeline/Cache.h"

namespace assetc {

/// Plans every file, strip and sheet. The studio and the cache must outlive the plan's making.
void planPictures(const Studio& studio, const Cache& cache, Plan& plan);

}  // namespace assetc
