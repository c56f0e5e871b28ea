#pragma once

#include <string>

#include "core/Prelude.h"

// Each gives its text with a few random things wrong.

/// Changes, drops and repeats bytes, or cuts the end off.
std::string withBadBytes(std::string bytes, Random& dice);
/// Keeps a JSON object valid, but drops members and entries or gives them absurd values and types.
std::string withBadMembers(const std::string& json, Random& dice);
/// Puts absurd values, or one another's, into the fields that lie between any of the `separators`.
std::string withBadFields(std::string text, std::string_view separators, Random& dice);
/// Does the same to the values of a property list, which stays well-formed.
std::string withBadValues(const std::string& xml, Random& dice);
