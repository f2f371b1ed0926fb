#pragma once

#include "Outside/Entityset/CommentAttachment.hpp"
#include "Outside/Entityset/RecipeWithAuthorPreview.hpp"
#include "Outside/Entityset/UserThumbnail.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A photo of a dish cooked from another cook's recipe, with that recipe.
struct Cooksnap {
    std::int64_t id = 0;
    std::string body{};
    UserThumbnail user{};
    Foundation::Date createdAt{};
    std::optional<Foundation::Date> editedAt{};
    std::vector<CommentAttachment> attachments{};
    RecipeWithAuthorPreview recipe{};

    friend bool operator==(const Cooksnap&, const Cooksnap&) = default;
};

} // namespace Entityset
