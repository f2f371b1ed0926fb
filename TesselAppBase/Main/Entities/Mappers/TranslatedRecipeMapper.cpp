/*
 * Joins two levels of the transfer object into one flat card: the language codes come from the
 * outer object and everything else from the recipe nested in it. The author is mapped as a full
 * user through UserMapper, not as a thumbnail.
 */
#include "TesselAppBase/Main/Entities/Mappers/TranslatedRecipeMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/IngredientMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"

#include <vector>

namespace TesselAppBase {

Entityset::TranslatedRecipe TranslatedRecipeMapper::toEntity(const Endpointry::TranslatedRecipeDTO& dto) {
    // A reference, so the nested recipe with its lists is not copied just to read a few fields.
    const auto& recipe = dto.recipe;
    auto ingredients = detail::mapList<IngredientMapper>(recipe.ingredients);
    return Entityset::TranslatedRecipe{
        .id = recipe.id,
        .title = recipe.title.value_or(std::string()),
        .ingredients = std::move(ingredients),
        .user = UserMapper::toEntity(recipe.user),
        .image = detail::mapOptional<ImageMapper>(recipe.image),
        .hallOfFame = recipe.hallOfFame,
        .sourceLanguageCode = dto.sourceLanguageCode,
        .targetLanguageCode = dto.targetLanguageCode,
    };
}

} // namespace TesselAppBase
