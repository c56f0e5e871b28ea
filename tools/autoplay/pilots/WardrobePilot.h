#pragma once

#include "driver/Driver.h"
#include "wardrobe/clothMenuItem.h"

/// Goes from the hub to the wardrobe's shelf of a `WardrobeCategory`, and waits until it has slid in.
void openShelf(Driver& driver, int category);

/// The button of an item on the open shelf. Throws `Stuck` if the item is not listed.
clothMenuItem& itemButton(int item);

/// Scrolls the shelf to an item and taps it.
void tapItem(Driver& driver, int item);
