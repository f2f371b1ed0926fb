#pragma once

#include "Outside/Endpointry/DTOs/BaseRecipeDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <optional>
#include <string>

namespace Endpointry {

// A recipe machine-translated from one language into another.
struct TranslatedRecipeDTO {
    std::optional<std::string> sourceLanguageCode{};
    std::string targetLanguageCode{};
    BaseRecipeDTO recipe;

    friend bool operator==(const TranslatedRecipeDTO&, const TranslatedRecipeDTO&) = default;

    // Keys "source_language_code" (optional), "target_language_code" and "recipe"; a recipe has
    // no empty value, so this is decoded by hand.
    static TranslatedRecipeDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
