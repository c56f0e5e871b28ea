/*
 * Searches, logs, splits and joins lists of text; replacement is a split at the pattern followed
 * by a join.
 */
#include "core/DaxUtils.h"

#include <algorithm>

#include "core/Prelude.h"

bool DaxUtils::containsint(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

void DaxUtils::logStringOfArray(const TextList& list) {
    for (const std::string& text : list) logDebug("{}", text);
}

TextList DaxUtils::split(std::string_view text, std::string_view separator) {
    TextList fields;
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is a field too, so there is at least one: "a||b" gives "a",
    // an empty field and "b".
    fields.emplace_back(text);
    return fields;
}

std::string DaxUtils::m_replace(std::string_view source, std::string_view replacement,
                                std::string_view pattern) {
    const TextList pieces = split(source, pattern);
    // `split` never returns an empty list, so `front` is valid even for an empty source.
    std::string result = pieces.front();
    for (std::size_t index = 1; index < pieces.size(); ++index)
        result.append(replacement).append(pieces[index]);
    return result;
}
