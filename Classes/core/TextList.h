#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A list of texts, most often ids. Wherever an id is taken, a number stands for its decimal text.
class TextList : public std::vector<std::string> {
public:
    using vector::vector;
    TextList(std::vector<std::string> texts) : vector(std::move(texts)) {}

    bool contains(std::string_view text) const;
    bool contains(int id) const { return contains(std::to_string(id)); }

    /// Appends the text unless the list holds it already; tells whether it was new.
    bool addOnce(std::string_view text);
    bool addOnce(int id) { return addOnce(std::to_string(id)); }

    /// The entry at the index; the empty text outside the list.
    const std::string& text(int index) const;

    /// The entry at the index as an integer; 0 outside the list.
    int integer(int index) const;
};
