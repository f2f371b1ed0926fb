#pragma once

#include <cstddef>
#include <functional>

namespace Base {

// Mixes the hash of value into seed (the 64-bit variant of the well-known boost mix).
template <class T>
constexpr void hashCombine(std::size_t& seed, const T& value) {
    std::size_t h = std::hash<T>{}(value);
    seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 12) + (seed >> 4);
}

template <class... Ts>
constexpr std::size_t hashValues(const Ts&... values) {
    std::size_t seed = 0;
    (hashCombine(seed, values), ...);
    return seed;
}

} // namespace Base
