#pragma once

#include "Outside/Endpointry/DTOs/FeedActivityDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemTypeDTO.hpp"
#include "Platform/Foundation/CodingKeys.hpp"

#include <string>
#include <vector>

namespace Endpointry {

// One item of a feed page: its kind and its activities, in feed order.
struct FeedItemDTO {
    std::string id{};
    FeedItemTypeDTO type{std::string()};
    std::vector<FeedActivityDTO> activities{};

    friend bool operator==(const FeedItemDTO&, const FeedItemDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &FeedItemDTO::id),
                                                              Foundation::key("type", &FeedItemDTO::type),
                                                              Foundation::key("activities", &FeedItemDTO::activities));
};

} // namespace Endpointry
