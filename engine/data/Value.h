#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/OrderedMap.h"

namespace engine {

class Value;
using Array = std::vector<Value>;
using Dictionary = OrderedMap<Value>;

/// One item of a property list: nothing, a text (numbers and booleans too), an array or a dictionary.
/// Reading never fails: what is absent or of another kind reads as empty, or as 0.
class Value {
public:
    Value();
    explicit Value(std::string text);
    explicit Value(Array array);
    explicit Value(Dictionary dictionary);

    bool isNull() const { return kind_ == Kind::Null; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isDictionary() const { return kind_ == Kind::Map; }

    const std::string& text() const { return text_; }
    int toInt() const;
    float toFloat() const;
    bool toBool() const;
    const Array& array() const { return array_; }
    const Dictionary& dictionary() const { return dictionary_; }
    /// The texts of an array's items.
    std::vector<std::string> texts() const;
    /// The texts of a dictionary's members.
    TextMap textMap() const;

    const Value& operator[](std::string_view key) const;
    const Value& at(int index) const;
    /// The number of items or members.
    int size() const;

private:
    enum class Kind { Null, Text, List, Map };

    Kind kind_ = Kind::Null;
    std::string text_;
    Array array_;
    Dictionary dictionary_;
};

/// Reads an XML property list. A malformed one logs an error with `name` and the line, and gives nothing.
std::optional<Value> parsePropertyList(std::string_view xml, std::string_view name);

}  // namespace engine
