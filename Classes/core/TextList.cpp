/*
 * Lookups compare whole texts one by one, so "7" and "07" are different entries.
 */
#include "core/TextList.h"

#include <algorithm>

#include "core/Prelude.h"

bool TextList::contains(std::string_view text) const {
    return std::ranges::find(*this, text) != end();
}

bool TextList::addOnce(std::string_view text) {
    if (contains(text)) return false;
    emplace_back(text);
    return true;
}

const std::string& TextList::text(int index) const {
    // Static, so the reference returned for an index outside the list stays valid.
    static const std::string none;
    return index >= 0 && index < std::ssize(*this) ? (*this)[index] : none;
}

int TextList::integer(int index) const {
    return toInt(text(index));
}
