/*
 * Pairs a reminder's id with the recipe it is about; either may be missing, so readers must check
 * both.
 */
#pragma once

#include "Outside/Entityset/RecipeThumbnailTitleAndUser.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>

namespace Entityset {

// A prompt to post a cooksnap of a recipe.
struct CooksnapReminder {
    // CooksnapReminderDismissal takes a plain number, so make sure this is present before building
    // one from it.
    std::optional<std::int64_t> id{};
    std::optional<RecipeThumbnailTitleAndUser> recipe{};

    friend bool operator==(const CooksnapReminder&, const CooksnapReminder&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &CooksnapReminder::id),
                                                              Foundation::key("recipe", &CooksnapReminder::recipe));
};

} // namespace Entityset
