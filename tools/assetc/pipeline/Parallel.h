#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace assetc {

/// Calls `work` with 0 to `count` - 1 on up to `jobs` threads. `work` must not throw.
template <class Work>
void inParallel(std::size_t count, unsigned jobs, const Work& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads(std::min<std::size_t>(std::max(jobs, 1u), count));
    for (auto& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        });
    }
}

}  // namespace assetc
