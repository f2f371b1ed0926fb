#pragma once

#include "Outside/Entityset/OffsetLinks.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>

namespace Entityset {

// What an offset page tells beside its items: the size of the whole list and the page's links.
struct PagableByOffsetExtra {
    std::int64_t totalCount = 0;
    std::optional<OffsetLinks> links{};

    friend bool operator==(const PagableByOffsetExtra&, const PagableByOffsetExtra&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("total_count", &PagableByOffsetExtra::totalCount),
                               Foundation::key("links", &PagableByOffsetExtra::links));
};

} // namespace Entityset
