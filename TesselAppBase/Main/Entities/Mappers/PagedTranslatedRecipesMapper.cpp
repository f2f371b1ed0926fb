#include "TesselAppBase/Main/Entities/Mappers/PagedTranslatedRecipesMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/PagableByOffsetExtraMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/TranslatedRecipeMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedTranslatedRecipes
PagedTranslatedRecipesMapper::toEntity(const Endpointry::TranslatedRecipesResultDTO& dto) {
    std::vector<Entityset::TranslatedRecipe> items;
    items.reserve(dto.result.size());
    for (const auto& item : dto.result) items.push_back(TranslatedRecipeMapper::toEntity(item));
    return Entityset::PagedTranslatedRecipes{.result = std::move(items),
                                             .extra = PagableByOffsetExtraMapper::toEntity(dto.extra)};
}

} // namespace TesselAppBase
