/*
 * Describes one feed entry: what kind it is, where it comes from and how it is shown, and the
 * activities behind it. The activities hold references, not objects, so an item has to be read
 * together with the side-loaded objects of its page. Both structs have a key table of their own,
 * because the context is a nested JSON object with its own keys.
 */
#pragma once

#include "Outside/Endpointry/DTOs/FeedActivityDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedContextLabelDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemTypeDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedOriginDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>

#include <string>
#include <vector>

namespace Endpointry {

// One item of a feed page: its kind and its activities, in feed order.
struct FeedItemDTO {
    // Where the item comes from and how it is shown.
    struct Context {
        // The starting text lets Context{} be built without arguments, which the context member of
        // the item relies on.
        FeedOriginDTO origin{std::string()};
        double score = 0;
        // Three states: true, false, and empty for no answer, so test for a value before reading
        // it.
        std::optional<bool> seen{};
        std::vector<FeedContextLabelDTO> labels{};
        std::optional<bool> featured{};

        friend bool operator==(const Context&, const Context&) = default;

        static constexpr auto codingKeys = Foundation::codingKeys(
            Foundation::key("origin", &Context::origin), Foundation::key("score", &Context::score),
            Foundation::key("seen", &Context::seen), Foundation::key("labels", &Context::labels),
            Foundation::key("featured", &Context::featured));
    };

    std::string id{};
    FeedItemTypeDTO type{std::string()};
    Foundation::Date occurredAt{};
    Context context{};
    // Comes from its own key, so it may differ from activities.size(), for example 12 against a
    // list of 3.
    std::int64_t totalActivityCount = 0;
    std::vector<FeedActivityDTO> activities{};

    friend bool operator==(const FeedItemDTO&, const FeedItemDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &FeedItemDTO::id),
                                                              Foundation::key("type", &FeedItemDTO::type),
                                                              Foundation::key("occurred_at", &FeedItemDTO::occurredAt),
                                                              Foundation::key("context", &FeedItemDTO::context),
                                                              Foundation::key("total_activity_count", &FeedItemDTO::totalActivityCount),
                                                              Foundation::key("activities", &FeedItemDTO::activities));
};

} // namespace Endpointry
