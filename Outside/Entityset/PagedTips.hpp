/*
 * Pairs a page's tips with optional offset paging data, comparing both when two pages are
 * compared.
 */
#pragma once

#include "Outside/Entityset/Tip.hpp"
#include "Outside/Entityset/PagableByOffsetExtra.hpp"

#include <optional>
#include <vector>

namespace Entityset {

// One page of cooking tips.
struct PagedTips {
    std::vector<Tip> values{};
    std::optional<PagableByOffsetExtra> extra{};

    friend bool operator==(const PagedTips&, const PagedTips&) = default;
};

} // namespace Entityset
