#pragma once

#include "Outside/Entityset/RecipeLink.hpp"
#include "Outside/Entityset/StepAttachment.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Entityset {

// One step of a recipe's method, with its attachments and links to other recipes and tips.
struct Step {
    std::int64_t id = 0;
    std::string title{};
    std::string description{};
    std::vector<StepAttachment> attachments{};
    std::vector<RecipeLink> recipeLinks{};

    friend bool operator==(const Step&, const Step&) = default;
};

} // namespace Entityset
