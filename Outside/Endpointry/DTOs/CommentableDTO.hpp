#pragma once

#include "Outside/Endpointry/DTOs/CommentableModelDTO.hpp"
#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Endpointry/DTOs/UserThumbnailDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// The item a comment is written on: a recipe, a tip or another kind, with its author.
struct CommentableDTO {
    using Model = CommentableModelDTO;

    std::int64_t id = 0;
    std::optional<std::string> heading{};
    Model model{std::string()};
    UserThumbnailDTO user{};
    std::optional<ImageDTO> image{};

    friend bool operator==(const CommentableDTO&, const CommentableDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &CommentableDTO::id), Foundation::key("heading", &CommentableDTO::heading),
        Foundation::key("model", &CommentableDTO::model), Foundation::key("user", &CommentableDTO::user),
        Foundation::key("image", &CommentableDTO::image));
};

} // namespace Endpointry
