#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/OrderedMap.h"

/// A dictionary of texts in the order of their first setting: a table's row, or one of the profile's maps.
/// An absent key reads as the empty text or as 0.
class TextDict : public engine::TextMap {
public:
    /// A key, given as a text or as the number whose decimal text it is.
    class Name {
    public:
        Name(const char* text) : text(text) {}
        Name(std::string_view text) : text(text) {}
        Name(const std::string& text) : text(text) {}
        Name(int id) : text(std::to_string(id)) {}
        operator std::string_view() const { return text; }

    private:
        std::string text;
    };

    using engine::TextMap::OrderedMap;
    TextDict(engine::TextMap texts) : engine::TextMap(std::move(texts)) {}

    bool contains(const Name& key) const { return find(key) != nullptr; }
    const std::string& text(const Name& key) const { return get(key); }
    /// The leading integer of the key's text: a count, an id, a price.
    int integer(const Name& key) const;
    float decimal(const Name& key) const;

    void set(const Name& key, std::string text) { (*this)[key] = std::move(text); }
    void set(const Name& key, int value) { set(key, std::to_string(value)); }
    void setDecimal(const Name& key, float value);

    /// Adds to a count, or takes from it, without overflowing.
    void add(const Name& key, int amount = 1);
};

/// The rows of a table file, each from column name to text.
using Table = std::vector<TextDict>;
