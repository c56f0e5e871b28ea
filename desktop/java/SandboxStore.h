#pragma once

#include <string>

/// The desktop's store, which asks before each purchase and charges nothing. It keeps its own record of the
/// packs bought, apart from the save file, so that they can be restored after that is lost.
namespace SandboxStore {

/// Empty for what is not a product.
std::string price(int productIndex);

void offer(int productIndex);
void restorePacks();
/// Says on screen what is wrong with the record, if anything: at every start while it cannot be read or
/// written, and after a start that found it damaged and kept it aside, until the message is closed.
void tellOfTheRecord();

}  // namespace SandboxStore
