#pragma once

#include <functional>

#include "source/Text.h"

namespace assetc {

/// The named values that expressions can read. It is a stack: a newer value hides an older one of the same
/// name until its scope ends.
class Values {
public:
    /// Gives the reward table's cell for a row and a column.
    using RewardReader = std::function<std::string(const std::string& row, const std::string& column)>;

    /// Drops, when it ends, the values that were set during its life.
    class Scope {
    public:
        explicit Scope(Values& values) : values(values), start(values.size()) {}
        ~Scope() { values.stack.resize(start); }
        Scope(const Scope&) = delete;

    private:
        Values& values;
        std::size_t start;
    };

    explicit Values(RewardReader rewardReader = {}) : rewardReader(std::move(rewardReader)) {}

    void set(std::string name, std::string value) { stack.emplace_back(std::move(name), std::move(value)); }
    void set(const Settings& settings) { stack.insert(stack.end(), settings.begin(), settings.end()); }

    /// The newest value of that name, or null. Values older than the first `since` are not looked at.
    const std::string* find(std::string_view name, std::size_t since = 0) const;
    std::size_t size() const { return stack.size(); }

    std::string reward(const std::string& row, const std::string& column) const;

private:
    Settings stack;
    RewardReader rewardReader;
};

}  // namespace assetc
