#pragma once

#include "engine/platform/Clock.h"

namespace engine {

/// A clock that moves only when told to.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(std::int64_t start) : start_(start) {}

    std::int64_t now() const override { return start_ + static_cast<std::int64_t>(elapsed_); }
    void advance(double seconds) { elapsed_ += seconds; }

private:
    std::int64_t start_;
    double elapsed_ = 0;
};

}  // namespace engine
