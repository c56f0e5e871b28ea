#pragma once

#include "driver/Driver.h"

// Single moves of the four games, for their pilots, the tour and the tests.

/// Whether the battle's sword is sweeping, so that a tap would strike.
bool isSwordSweeping();
/// Waits for the sword to pass over a zone of the strip, given by its picture, and strikes.
void strikeOver(Driver& driver, std::string_view zonePicture);

/// Taps two tiles that can be cleared; false if there are none.
bool clearTilePair(Driver& driver);

/// Taps a face-down card. If one card is up already, it is that card's twin, or on purpose another.
void flipCard(Driver& driver, bool matching);

/// Taps a parcel that is in view; false if there is none.
bool catchParcel(Driver& driver);
