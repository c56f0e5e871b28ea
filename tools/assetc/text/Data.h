#pragma once

#include "pipeline/Plan.h"
#include "source/Outline.h"

namespace assetc {

/// Plans the property lists that the `.data` files below `folder` describe, and copies of the `.plist` files
/// there.
void planData(const fs::path& folder, const Values::RewardReader& rewardReader, Plan& plan);

}  // namespace assetc
