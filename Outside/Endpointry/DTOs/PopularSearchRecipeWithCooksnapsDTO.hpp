#pragma once

#include "Outside/Endpointry/DTOs/CooksnapPreviewDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <vector>

namespace Endpointry {

// A recipe of a search result named by its identifier only, with previews of its popular
// cooksnaps.
struct PopularSearchRecipeWithCooksnapsDTO {
    std::int64_t id = 0;
    std::vector<CooksnapPreviewDTO> cooksnaps{};

    friend bool operator==(const PopularSearchRecipeWithCooksnapsDTO&,
                           const PopularSearchRecipeWithCooksnapsDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &PopularSearchRecipeWithCooksnapsDTO::id),
                               Foundation::key("cooksnaps", &PopularSearchRecipeWithCooksnapsDTO::cooksnaps));
};

} // namespace Endpointry
