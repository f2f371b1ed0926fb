#pragma once

#include "Outside/Entityset/ChimeType.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <cstdint>
#include <unordered_map>

namespace Entityset {

// The user's unchecked activity counts as the counts endpoint answers them.
struct Chime {
    std::unordered_map<ChimeType, std::int64_t> counts{};

    friend bool operator==(const Chime&, const Chime&) = default;

    // From an object keyed by activity raw texts ({"comment": 2, ...}); keys that name no activity
    // and null counts are skipped, so a newer server's kinds do not fail the whole answer.
    static Chime decode(Foundation::Decoder& decoder);
};

} // namespace Entityset
