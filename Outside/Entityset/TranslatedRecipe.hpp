/*
 * Holds a translated recipe's title, ingredients, author and picture together with two language
 * codes, as one comparable value that is coded through the keys at its end. Ingredients and author
 * are embedded whole, so both need coded forms of their own.
 */
#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/Ingredient.hpp"
#include "Outside/Entityset/User.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A recipe machine-translated into the reader's language: what its card shows, and the
// languages it was translated between.
struct TranslatedRecipe {
    std::int64_t id = 0;
    std::string title{};
    std::vector<Ingredient> ingredients{};
    User user{};
    std::optional<Image> image{};
    bool hallOfFame = false;
    // The source language may be absent, while the target is a plain string that defaults to
    // empty, so the two are tested for in different ways.
    std::optional<std::string> sourceLanguageCode{};
    std::string targetLanguageCode{};

    friend bool operator==(const TranslatedRecipe&, const TranslatedRecipe&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &TranslatedRecipe::id), Foundation::key("title", &TranslatedRecipe::title),
        Foundation::key("ingredients", &TranslatedRecipe::ingredients),
        Foundation::key("user", &TranslatedRecipe::user), Foundation::key("image", &TranslatedRecipe::image),
        Foundation::key("hall_of_fame", &TranslatedRecipe::hallOfFame),
        Foundation::key("source_language_code", &TranslatedRecipe::sourceLanguageCode),
        Foundation::key("target_language_code", &TranslatedRecipe::targetLanguageCode));
};

} // namespace Entityset
