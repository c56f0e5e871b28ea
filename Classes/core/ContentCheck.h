#pragma once

#include <string>
#include <string_view>

struct json_object;

/// What the check of a JSON object says of the content beside it.
enum class Checked {
    Unchecked,  ///< The object holds no check: it was written before checks were, or by hand.
    Whole,      ///< The content is what the check was made of.
    Damaged,    ///< The content, or the check itself, has changed since it was written.
};

/// The check of some bytes: their FNV-1a hash of 64 bits, in sixteen hex digits.
std::string checkOf(std::string_view bytes);

/// Adds to the object, as its last member, the check of its content.
void addCheck(json_object* object);
/// The object's text with its check as its last member, written as `flags` ask; the object itself is left
/// without a check.
std::string checkedText(json_object* object, int flags);
/// Takes the check out of the object and says whether the rest is what it was made of. A reader that does
/// not know of checks sees only one more member, so files with one stay readable by it.
Checked takeCheck(json_object* object);
