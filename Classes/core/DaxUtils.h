#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextList.h"

/// Small functions over texts and lists.
class DaxUtils {
public:
    static bool containsString(const TextList& list, std::string_view text) { return list.contains(text); }
    static bool containsint(const std::vector<int>& list, int value);
    static void logStringOfArray(const TextList& list);

    /// Every field between separators, the empty ones too. An empty separator leaves the text whole.
    static TextList split(std::string_view text, std::string_view separator);

    /// The source with every occurrence of the pattern replaced. An empty pattern changes nothing.
    static std::string m_replace(std::string_view source, std::string_view replacement,
                                 std::string_view pattern);

    static TextList arrayWithObjects(std::initializer_list<std::string> texts) { return texts; }
};
