#pragma once

#include "Outside/Entityset/Tip.hpp"

namespace Entityset {

// The answer to a request for one tip.
struct TipResponse {
    Tip result{};

    friend bool operator==(const TipResponse&, const TipResponse&) = default;
};

} // namespace Entityset
