#pragma once

#include <memory>

namespace engine {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

/// Owns an object of a C library that is freed by calling `Free`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace engine
