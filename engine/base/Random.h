#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

/// A small random generator that gives the same draws for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t value = 0) { seed(value); }

    void seed(std::uint64_t value);
    /// 0 to 2^31 - 1.
    int next();
    /// 0 to `count` - 1; 0 when `count` is not positive.
    int below(int count);
    /// From one bound to the other, both included, in either order.
    int between(int low, int high);
    /// At least 0 and less than 1.
    float fraction();

    template <class List>
    void shuffle(List& list) {
        for (std::size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[draw() % left]);
    }

private:
    std::uint64_t draw();

    std::uint64_t state_ = 0;
};

}  // namespace engine
