#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace assetc {

/// A line of a source file.
struct Place {
    std::string file;
    int line = 1;

    std::string text() const { return fmt::format("{}:{}", file, line); }
};

/// Something wrong with a source, found by code that does not know where it stands; `at` adds that.
struct Mistake : std::runtime_error {
    template <class... Args>
    explicit Mistake(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// A mistake with its place.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
    SourceError(const Place& place, std::string_view message)
        : std::runtime_error(fmt::format("{}: {}", place.text(), message)) {}
};

/// Does `work`, blaming its mistakes on `place`.
template <class Work>
decltype(auto) at(const Place& place, Work&& work) {
    try {
        return work();
    } catch (const Mistake& mistake) {
        throw SourceError(place, mistake.what());
    }
}

}  // namespace assetc
