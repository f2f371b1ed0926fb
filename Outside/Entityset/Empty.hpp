#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

namespace Entityset {

// The success value of a request whose answer carries nothing the app reads.
struct Empty {
    friend bool operator==(const Empty&, const Empty&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys();
};

} // namespace Entityset
