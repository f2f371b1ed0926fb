#pragma once

#include <cstdint>

namespace LumoCore::Tests {

// FNV-1a over 32-bit words, low byte first: a fingerprint of a transcribed table.
inline std::uint64_t fingerprint(std::uint64_t hash, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (word >> shift) & 0xFFu;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}
inline constexpr std::uint64_t fingerprintSeed = 0xcbf29ce484222325ULL;

} // namespace LumoCore::Tests
