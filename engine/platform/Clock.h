#pragma once

#include <cstdint>

namespace engine {

/// The device's calendar clock.
class Clock {
public:
    virtual ~Clock() = default;

    /// Unix time in seconds.
    virtual std::int64_t now() const = 0;
};

}  // namespace engine
