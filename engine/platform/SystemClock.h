#pragma once

#include <ctime>

#include "engine/platform/Clock.h"

namespace engine {

/// This computer's clock.
class SystemClock : public Clock {
public:
    std::int64_t now() const override { return std::time(nullptr); }
};

}  // namespace engine
