/*
 * Builds a side-loaded recipe from one keyed container in a single aggregate initialization. The
 * call chosen for a field sets its rule: decode for id and url, which have no fallback,
 * decodeIfPresent alone where absence is kept, and decodeIfPresent with value_or where absence
 * becomes zero or an empty list.
 */
#include "Outside/Endpointry/DTOs/FeedRecipeDTO.hpp"

namespace Endpointry {

FeedRecipeDTO FeedRecipeDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // Designated initializers must follow the declaration order of the struct and run in that
    // order, so a new field goes in the same position in both places. If "bookmarks_count" and
    // "view_count" are both left out, bookmarksCount becomes 0 but viewCount stays absent, so only
    // the latter can tell unknown from zero.
    return FeedRecipeDTO{
        .id = container.decode<std::int64_t>("id"),
        .title = container.decodeIfPresent<std::string>("title"),
        .story = container.decodeIfPresent<std::string>("story"),
        .cookingTime = container.decodeIfPresent<std::string>("cooking_time"),
        .publishedAt = container.decodeIfPresent<Foundation::Date>("published_at"),
        .url = container.decode<Foundation::URL>("url"),
        .bookmarksCount = container.decodeIfPresent<std::int64_t>("bookmarks_count").value_or(0),
        .reactionCounts = container.decodeIfPresent<std::vector<ReactionCountDTO>>("reaction_counts").value_or(
            std::vector<ReactionCountDTO>()),
        .viewCount = container.decodeIfPresent<std::int64_t>("view_count"),
        .user = container.decodeIfPresent<FeedItemExtraDTO>("user"),
        .feedbacksCount = container.decodeIfPresent<std::int64_t>("feedbacks_count").value_or(0),
        .imageVerticalOffset = container.decodeIfPresent<double>("image_vertical_offset"),
        .imageHorizontalOffset = container.decodeIfPresent<double>("image_horizontal_offset"),
        .image = container.decodeIfPresent<ImageDTO>("image"),
        .stepAttachments = container.decodeIfPresent<std::vector<StepAttachmentDTO>>("step_attachments")
                               .value_or(std::vector<StepAttachmentDTO>()),
        .ingredients = container.decodeIfPresent<std::vector<FeedIngredientDTO>>("ingredients")
                           .value_or(std::vector<FeedIngredientDTO>()),
        .mentions =
            container.decodeIfPresent<std::vector<MentionDTO>>("mentions").value_or(std::vector<MentionDTO>()),
    };
}

} // namespace Endpointry
