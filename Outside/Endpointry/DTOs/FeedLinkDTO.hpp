#pragma once

#include "Outside/Endpointry/DTOs/FeedLinkPageDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>

namespace Endpointry {

// The paging links of a feed page: the next page, absent on the last one.
struct FeedLinkDTO {
    std::optional<FeedLinkPageDTO> next{};

    friend bool operator==(const FeedLinkDTO&, const FeedLinkDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("next", &FeedLinkDTO::next));
};

} // namespace Endpointry
