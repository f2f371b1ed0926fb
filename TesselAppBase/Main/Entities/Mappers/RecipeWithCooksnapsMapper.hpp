#pragma once

#include "Outside/Endpointry/DTOs/InboxItemRecipeWithCooksnapsDTO.hpp"
#include "Outside/Entityset/RecipeWithCooksnaps.hpp"

namespace TesselAppBase {

// A recipe with its latest cooksnaps, as an inbox item carries it. A missing title becomes the
// empty text; cooksnaps keep their order.
struct RecipeWithCooksnapsMapper {
    RecipeWithCooksnapsMapper() = delete;

    static Entityset::RecipeWithCooksnaps toEntity(const Endpointry::InboxItemRecipeWithCooksnapsDTO& dto);
};

} // namespace TesselAppBase
