#pragma once

#include <string>

/// The desktop's store, which asks before each purchase and charges nothing. It keeps its own record of the
/// packs bought, apart from the save file, so that they can be restored after that is lost.
namespace SandboxStore {

/// Empty for what is not a product.
std::string price(int productIndex);

void offer(int productIndex);
void restorePacks();

}  // namespace SandboxStore
