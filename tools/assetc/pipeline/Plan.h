#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "source/Error.h"
#include "source/Text.h"

namespace assetc {

/// The names of the templates, sets and reward cells that went into a picture.
using Ingredients = std::set<std::string>;

/// One file of the resources, and how to make it.
struct Output {
    Place place;
    /// Changes whenever the result would, ingredients aside.
    Hash recipe = 0;
    /// Returns the file's bytes and notes the ingredients that it read.
    std::function<std::string(Ingredients&)> make;
    /// A rough measure, in pixels or their like, so that long jobs start first.
    long effort = 0;
};

/// Everything that the sources ask for, and everything found wrong with them.
class Plan {
public:
    /// Refuses a path that is already taken, or that leads out of the resources.
    void add(const std::string& path, Output output);
    void addFile(const std::string& path, const Place& place, std::string bytes);

    /// Does `work`, and notes its error instead of stopping, so that one run reports every bad source.
    /// Any thread may call it.
    bool attempt(const std::function<void()>& work);

    const std::map<std::string, Output>& outputs() const { return byPath; }
    const Words& errors() const { return messages; }

private:
    std::map<std::string, Output> byPath;
    Words messages;
    std::set<std::string> causes;
    std::mutex mutex;
};

}  // namespace assetc
