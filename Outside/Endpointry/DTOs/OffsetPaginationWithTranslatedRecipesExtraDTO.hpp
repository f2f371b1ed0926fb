#pragma once

#include "Outside/Endpointry/DTOs/OffsetPaginationExtraDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Endpointry {

// The extra of the saved-recipes list: the offset extra, plus the recipes of the page that have
// a translation. The pagination sits beside the translations on the wire, so it is decoded by
// hand.
struct OffsetPaginationWithTranslatedRecipesExtraDTO {
    OffsetPaginationExtraDTO pagination{};
    std::optional<std::vector<std::int64_t>> translatedRecipeIds{};

    friend bool operator==(const OffsetPaginationWithTranslatedRecipesExtraDTO&,
                           const OffsetPaginationWithTranslatedRecipesExtraDTO&) = default;

    // Keys "total_count" and "links" (required), "translated_recipe_ids" (optional).
    static OffsetPaginationWithTranslatedRecipesExtraDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
