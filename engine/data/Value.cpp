#include "engine/data/Value.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;

/// Turns XML elements into values, and remembers the first element that makes no sense.
struct PropertyListReader {
    pugi::xml_node culprit;
    std::string problem;

    Value refuse(pugi::xml_node element, std::string why) {
        if (problem.empty()) {
            culprit = element;
            problem = std::move(why);
        }
        return {};
    }

    Value read(pugi::xml_node element, int depth) {
        if (depth > kDeepestNesting) return refuse(element, "nested too deeply");
        const std::string_view kind = element.name();
        if (kind == "dict") return readDictionary(element, depth);
        if (kind == "array") return readArray(element, depth);
        if (kind == "true" || kind == "false") return Value(kind == "true" ? "1" : "0");
        if (kind == "string" || kind == "integer" || kind == "real") return Value(element.text().get());
        return refuse(element, fmt::format("expected a value, found <{}>", kind));
    }

    Value readArray(pugi::xml_node element, int depth) {
        Array items;
        for (const pugi::xml_node item : element) items.push_back(read(item, depth + 1));
        return Value(std::move(items));
    }

    Value readDictionary(pugi::xml_node element, int depth) {
        Dictionary members;
        for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
            if (std::string_view(key.name()) != "key") return refuse(key, "expected a <key>");
            if (!key.next_sibling()) return refuse(key, "a key without a value");
            members.set(key.text().get(), read(key.next_sibling(), depth + 1));
        }
        return Value(std::move(members));
    }
};

std::nullopt_t report(std::string_view name, std::string_view xml, std::ptrdiff_t offset,
                      std::string_view problem) {
    const std::string_view before = xml.substr(0, std::max<std::ptrdiff_t>(offset, 0));
    logError("{}:{}: {}", name, std::ranges::count(before, '\n') + 1, problem);
    return std::nullopt;
}

}  // namespace

Value::Value() = default;
Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Value::Value(Array array) : kind_(Kind::List), array_(std::move(array)) {}
Value::Value(Dictionary dictionary) : kind_(Kind::Map), dictionary_(std::move(dictionary)) {}

int Value::toInt() const {
    return engine::toInt(text_);
}

float Value::toFloat() const {
    return engine::toFloat(text_);
}

bool Value::toBool() const {
    return text_ == "true" || toInt() != 0;
}

std::vector<std::string> Value::texts() const {
    std::vector<std::string> all;
    for (const Value& item : array_) all.push_back(item.text());
    return all;
}

TextMap Value::textMap() const {
    TextMap all;
    for (const auto& [key, member] : dictionary_) all.set(key, member.text());
    return all;
}

const Value& Value::operator[](std::string_view key) const {
    return dictionary_.get(key);
}

const Value& Value::at(int index) const {
    static const Value absent;
    return index >= 0 && index < std::ssize(array_) ? array_[index] : absent;
}

int Value::size() const {
    return static_cast<int>(array_.size() + dictionary_.size());
}

std::optional<Value> parsePropertyList(std::string_view xml, std::string_view name) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) return report(name, xml, parsed.offset, parsed.description());
    const pugi::xml_node root = document.child("plist").first_child();
    if (!root) return report(name, xml, 0, "not a property list");

    PropertyListReader reader;
    Value value = reader.read(root, 0);
    if (!reader.problem.empty()) return report(name, xml, reader.culprit.offset_debug(), reader.problem);
    return value;
}

}  // namespace engine
