#pragma once

#include "Outside/Endpointry/DTOs/FeedItemDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemPolymorphicDTO.hpp"
#include "Platform/Foundation/CodingKeys.hpp"

#include <vector>

namespace Endpointry {

// One page of a feed: the items in feed order, and the objects they refer to, side-loaded once.
struct FeedItemsResultDTO {
    struct Extra {
        std::vector<FeedItemPolymorphicDTO> data{};

        friend bool operator==(const Extra&, const Extra&) = default;

        static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("data", &Extra::data));
    };

    std::vector<FeedItemDTO> result{};
    Extra extra{};

    friend bool operator==(const FeedItemsResultDTO&, const FeedItemsResultDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &FeedItemsResultDTO::result),
                                                              Foundation::key("extra", &FeedItemsResultDTO::extra));
};

} // namespace Endpointry
