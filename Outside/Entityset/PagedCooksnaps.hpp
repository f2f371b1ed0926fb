#pragma once

#include "Outside/Entityset/Cooksnap.hpp"
#include "Outside/Entityset/PagableByOffsetExtra.hpp"

#include <optional>
#include <vector>

namespace Entityset {

// One offset page of a user's cooksnaps.
struct PagedCooksnaps {
    std::vector<Cooksnap> result{};
    std::optional<PagableByOffsetExtra> extra{};

    friend bool operator==(const PagedCooksnaps&, const PagedCooksnaps&) = default;
};

} // namespace Entityset
