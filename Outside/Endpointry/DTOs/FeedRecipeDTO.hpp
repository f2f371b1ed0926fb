#pragma once

#include "Outside/Endpointry/DTOs/FeedIngredientDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemExtraDTO.hpp"
#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Endpointry/DTOs/MentionDTO.hpp"
#include "Outside/Endpointry/DTOs/ReactionCountDTO.hpp"
#include "Outside/Endpointry/DTOs/StepAttachmentDTO.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// A recipe side-loaded with a feed page. Its author is a reference into the same page. The
// recipe's page is required; a URL has no empty value, so the value is decoded by hand.
struct FeedRecipeDTO {
    std::int64_t id = 0;
    std::optional<std::string> title{};
    std::optional<std::string> story{};
    std::optional<std::string> cookingTime{};
    std::optional<Foundation::Date> publishedAt{};
    Foundation::URL url;
    std::int64_t bookmarksCount = 0;
    std::vector<ReactionCountDTO> reactionCounts{};
    std::optional<std::int64_t> viewCount{};
    std::optional<FeedItemExtraDTO> user{};
    std::int64_t feedbacksCount = 0;
    std::optional<double> imageVerticalOffset{};
    std::optional<double> imageHorizontalOffset{};
    std::optional<ImageDTO> image{};
    std::vector<StepAttachmentDTO> stepAttachments{};
    std::vector<FeedIngredientDTO> ingredients{};
    std::vector<MentionDTO> mentions{};

    friend bool operator==(const FeedRecipeDTO&, const FeedRecipeDTO&) = default;

    // Keys "id", "title", "story", "cooking_time", "published_at", "url", "bookmarks_count",
    // "reaction_counts", "view_count", "user", "feedbacks_count", "image_vertical_offset",
    // "image_horizontal_offset", "image", "step_attachments", "ingredients", "mentions". The
    // counts default to 0 and the lists to empty when the page leaves them out; a missing or
    // invalid URL is a decoding error.
    static FeedRecipeDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
