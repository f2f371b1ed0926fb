/*
 * Copies a suggestion into the app's own SearchIngredientSuggestion. The kind stays plain text and
 * is not checked, so a kind the app does not know reaches the caller as it came.
 */
#pragma once

#include "Outside/Endpointry/DTOs/SearchIngredientSuggestionDTO.hpp"
#include "TesselAppBase/Main/Entities/SearchIngredientSuggestion.hpp"

namespace TesselAppBase {

struct SearchIngredientSuggestionMapper {
    SearchIngredientSuggestionMapper() = delete;

    static SearchIngredientSuggestion toEntity(const Endpointry::SearchIngredientSuggestionDTO &dto) {
        return SearchIngredientSuggestion{.ingredient = dto.ingredient, .suggestionType = dto.suggestionType};
    }
};

} // namespace TesselAppBase
