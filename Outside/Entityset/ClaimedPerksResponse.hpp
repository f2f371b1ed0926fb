#pragma once

#include "Outside/Entityset/PerkPreview.hpp"

#include <vector>

namespace Entityset {

// The perks the member has claimed, as the lists show them.
struct ClaimedPerksResponse {
    std::vector<PerkPreview> result{};

    friend bool operator==(const ClaimedPerksResponse&, const ClaimedPerksResponse&) = default;
};

} // namespace Entityset
