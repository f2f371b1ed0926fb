/*
 * Pairs a list of inbox entries with the paging data that came with it.
 */
#pragma once

#include "Outside/Endpointry/DTOs/InboxItemDTO.hpp"
#include "Outside/Endpointry/DTOs/OffsetPaginationExtraDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <vector>

namespace Endpointry {

// One page of the user's inbox.
struct InboxItemsResultDTO {
    // An entry whose payload kind is unknown still takes its place here, only without a target.
    std::vector<InboxItemDTO> result{};
    OffsetPaginationExtraDTO extra{};

    friend bool operator==(const InboxItemsResultDTO&, const InboxItemsResultDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &InboxItemsResultDTO::result),
                                                              Foundation::key("extra", &InboxItemsResultDTO::extra));
};

} // namespace Endpointry
