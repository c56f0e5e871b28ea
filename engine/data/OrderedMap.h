#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A small dictionary from text to V that keeps its keys in the order in which they were first set.
template <class V>
class OrderedMap {
public:
    using value_type = std::pair<std::string, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) set(key, value);
    }

    /// Null when the key is absent.
    const V* find(std::string_view key) const {
        for (const auto& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    V* find(std::string_view key) { return const_cast<V*>(std::as_const(*this).find(key)); }
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    /// The key's value, or an empty one when it is absent.
    const V& get(std::string_view key) const {
        static const V absent{};
        const V* value = find(key);
        return value ? *value : absent;
    }

    /// The key's value; an absent key is added at the end.
    V& operator[](std::string_view key) {
        V* value = find(key);
        return value ? *value : entries_.emplace_back(std::string(key), V{}).second;
    }
    void set(std::string_view key, V value) { (*this)[key] = std::move(value); }
    void erase(std::string_view key) {
        std::erase_if(entries_,
                      [gone = std::string(key)](const value_type& entry) { return entry.first == gone; });
    }
    void clear() { entries_.clear(); }

    std::vector<std::string> keys() const {
        std::vector<std::string> all;
        for (const auto& entry : entries_) all.push_back(entry.first);
        return all;
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<value_type> entries_;
};

using TextMap = OrderedMap<std::string>;

}  // namespace engine
