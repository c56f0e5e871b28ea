#pragma once

#include <system_error>

// What the player is told, over any screen, when what the Java side grants cannot be kept.

/// Before a purchase or a restore is asked for: none is, as what it grants could not be kept.
void showCannotKeepPurchases(std::error_code reason);
/// A grant has arrived that could be neither recorded nor saved: it lasts only until the game closes.
void showGrantNotKept(std::error_code reason);
/// At a start that found the record of grants damaged: told until the player closes it, which lets the record
/// go.
void tellOfADamagedRecord();
