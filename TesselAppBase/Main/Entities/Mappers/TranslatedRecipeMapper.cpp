#include "TesselAppBase/Main/Entities/Mappers/TranslatedRecipeMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/IngredientMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"

#include <vector>

namespace TesselAppBase {

Entityset::TranslatedRecipe TranslatedRecipeMapper::toEntity(const Endpointry::TranslatedRecipeDTO& dto) {
    const auto& recipe = dto.recipe;
    std::vector<Entityset::Ingredient> ingredients;
    ingredients.reserve(recipe.ingredients.size());
    for (const auto& ingredient : recipe.ingredients)
        ingredients.push_back(IngredientMapper::toEntity(ingredient));
    return Entityset::TranslatedRecipe{
        .id = recipe.id,
        .title = recipe.title.value_or(std::string()),
        .ingredients = std::move(ingredients),
        .user = UserMapper::toEntity(recipe.user),
        .image = recipe.image ? std::optional(ImageMapper::toEntity(*recipe.image)) : std::nullopt,
        .hallOfFame = recipe.hallOfFame,
        .sourceLanguageCode = dto.sourceLanguageCode,
        .targetLanguageCode = dto.targetLanguageCode,
    };
}

} // namespace TesselAppBase
