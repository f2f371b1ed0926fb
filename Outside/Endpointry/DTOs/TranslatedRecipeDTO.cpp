/*
 * Reads a translated recipe by hand: the target language and the recipe must be present, while a
 * missing source language leaves that member absent.
 */
#include "Outside/Endpointry/DTOs/TranslatedRecipeDTO.hpp"

namespace Endpointry {

TranslatedRecipeDTO TranslatedRecipeDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    return TranslatedRecipeDTO{
        .sourceLanguageCode = container.decodeIfPresent<std::string>("source_language_code"),
        .targetLanguageCode = container.decode<std::string>("target_language_code"),
        .recipe = container.decode<BaseRecipeDTO>("recipe"),
    };
}

} // namespace Endpointry
