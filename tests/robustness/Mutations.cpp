#include "Mutations.h"

#include <json-c/json.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Owned.h"

namespace {

constexpr int kMostFaults = 8;
/// A large file gets one more fault for so many of its values, so that play is likely to meet one.
constexpr int kValuesPerFault = 25;

const std::vector<std::string> kNumbers = {
    "0",     "-1",  "1",     "2",    "5",     "6",          "13",          "99",
    "-1000", "0.5", "65536", "1e39", "-1e39", "2147483647", "-2147483648", "99999999999"};
const std::vector<std::string> kTexts = {"",
                                         "nan",
                                         "inf",
                                         "x",
                                         "|",
                                         "9|1",
                                         "1|",
                                         "%s%n",
                                         "{}",
                                         "../..",
                                         "小养",
                                         "-2147483648|2147483647",
                                         "{0,0}",
                                         "{{-9,-9},{1e9,1e9}}",
                                         std::string(3000, 'W')};
const std::vector<std::string> kJsonShapes = {"null", "true",          "[]",
                                              "{}",   "[null,[1],{}]", R"({"":"","x":[]})"};

template <class List>
auto anyOf(const List& list, Random& dice) {
    return list[dice.below(std::ssize(list))];
}

int faultsAmong(std::size_t values, Random& dice) {
    return values == 0 ? 0 : dice.between(1, kMostFaults + static_cast<int>(values) / kValuesPerFault);
}

std::string absurdText(Random& dice) {
    return anyOf(dice.below(3) == 0 ? kTexts : kNumbers, dice);
}

json_object* absurdJson(bool preferText, Random& dice) {
    if (dice.below(6) == 0) return json_tokener_parse(anyOf(kJsonShapes, dice).c_str());
    if (preferText) return json_object_new_string(absurdText(dice).c_str());
    return json_tokener_parse(anyOf(kNumbers, dice).c_str());
}

bool isText(json_object* node) {
    return json_object_is_type(node, json_type_string);
}

/// Spoils one entry of a list or a map, at any depth; false if `node` has none.
bool spoilEntry(json_object* node, Random& dice) {
    if (json_object_is_type(node, json_type_array)) {
        const int index = dice.below(static_cast<int>(json_object_array_length(node)) + 1);
        return json_object_array_put_idx(node, index, absurdJson(true, dice)) == 0;
    }
    if (!json_object_is_type(node, json_type_object) || json_object_object_length(node) == 0) return false;
    std::vector<std::pair<std::string, json_object*>> members;
    json_object_iter member;
    json_object_object_foreachC(node, member) members.emplace_back(member.key, member.val);
    const auto [key, value] = anyOf(members, dice);
    if (dice.below(6) == 0) {
        json_object_object_del(node, key.c_str());
    } else if (dice.below(6) == 0 || !spoilEntry(value, dice)) {
        json_object_object_add(node, key.c_str(), absurdJson(isText(value), dice));
    }
    return true;
}

}  // namespace

std::string withBadBytes(std::string bytes, Random& dice) {
    constexpr int kLongestRun = 40;
    for (int faults = dice.between(1, kMostFaults); faults > 0 && !bytes.empty(); --faults) {
        const int place = dice.below(std::ssize(bytes));
        const int kind = dice.below(10);
        if (kind == 0) bytes.resize(place);
        if (kind == 1) bytes.erase(place, dice.below(kLongestRun));
        if (kind == 2) bytes.insert(place, bytes.substr(place, dice.below(kLongestRun)));
        if (kind > 2) bytes[place] = static_cast<char>(dice.next());
    }
    return bytes;
}

std::string withBadMembers(const std::string& json, Random& dice) {
    const Owned<json_object, json_object_put> document(json_tokener_parse(json.c_str()));
    for (int faults = dice.between(1, 3 * kMostFaults); faults > 0; --faults)
        spoilEntry(document.get(), dice);
    return json_object_to_json_string(document.get());
}

std::string withBadFields(std::string text, std::string_view separators, Random& dice) {
    const auto anyField = [&] {
        const std::size_t start = text.find_last_of(separators, dice.below(std::ssize(text))) + 1;
        return std::pair(start, std::min(text.find_first_of(separators, start), text.size()) - start);
    };
    const auto isSeparator = [&](char letter) { return separators.find(letter) != separators.npos; };
    for (int faults = faultsAmong(std::ranges::count_if(text, isSeparator), dice); faults > 0; --faults) {
        const auto [start, length] = anyField();
        const auto [otherStart, otherLength] = anyField();
        text.replace(start, length,
                     dice.below(3) == 0 ? text.substr(otherStart, otherLength) : absurdText(dice));
    }
    return text;
}

std::string withBadValues(const std::string& xml, Random& dice) {
    const std::vector<std::string> types = {"string", "integer", "real", "dict", "array", "true"};
    pugi::xml_document document;
    document.load_string(xml.c_str());
    const pugi::xpath_node_set values = document.select_nodes("/plist//*");
    for (int faults = faultsAmong(values.size(), dice); faults > 0; --faults) {
        pugi::xml_node value = anyOf(values, dice).node();
        if (value.name() != std::string_view("key") && dice.below(8) == 0) {
            value.set_name(anyOf(types, dice).c_str());
        } else if (value.text()) {
            value.text() = absurdText(dice).c_str();
        }
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}
