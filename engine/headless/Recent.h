#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace engine {

/// The newest entries of a record that tests read, up to a number kept: a stand-in that remembered every
/// call would grow for as long as the game runs, and a long run of the test player with it.
template <class Entry>
class Recent {
public:
    using value_type = Entry;
    using const_iterator = typename std::deque<Entry>::const_iterator;

    explicit Recent(std::size_t kept) : kept_(kept) {}

    /// Lets go of the oldest entry once as many as are kept are there.
    void push_back(Entry entry) {
        if (entries_.size() == kept_) entries_.pop_front();
        entries_.push_back(std::move(entry));
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& back() const { return entries_.back(); }

private:
    std::size_t kept_;
    std::deque<Entry> entries_;
};

}  // namespace engine
