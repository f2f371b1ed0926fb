/*
 * Describes a user as a plain value and ties its fields to key names through one compile-time
 * table of name and member pointer pairs. Equality goes member by member, so two values with the
 * same id still differ when a single count does. A new field joins the comparison by itself, but
 * it has a key only once it is added to codingKeys.
 */
#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/Origin.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Entityset {

// A member of the community, with the counts shown on the profile.
struct User {
    std::int64_t id = 0;
    // The profile page.
    std::optional<Foundation::URL> href{};
    std::optional<std::string> name{};
    // The user's public handle.
    std::string kitovaId{};
    std::optional<std::string> location{};
    std::optional<Origin> geolocation{};
    std::optional<std::string> profileMessage{};
    std::optional<Image> thumbnail{};
    std::optional<Image> background{};
    std::int64_t recipeCount = 0;
    std::int64_t draftRecipesCount = 0;
    std::int64_t publishedCooksnapsCount = 0;
    std::int64_t publishedTipsCount = 0;
    // Optional, unlike the other counts, so an absent count stays distinct from a count of zero.
    std::optional<std::int64_t> bookmarkCount{};
    std::int64_t followerCount = 0;
    std::int64_t followeeCount = 0;
    bool staff = false;

    friend bool operator==(const User&, const User&) = default;

    // The key text is separate from the member's name: recipeCount goes under "recipe_count". A
    // member can be renamed freely while its string stays the same.
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &User::id), Foundation::key("href", &User::href), Foundation::key("name", &User::name),
        Foundation::key("kitova_id", &User::kitovaId), Foundation::key("location", &User::location),
        Foundation::key("geolocation", &User::geolocation), Foundation::key("profile_message", &User::profileMessage),
        Foundation::key("thumbnail", &User::thumbnail), Foundation::key("background", &User::background),
        Foundation::key("recipe_count", &User::recipeCount),
        Foundation::key("draft_recipes_count", &User::draftRecipesCount),
        Foundation::key("published_cooksnaps_count", &User::publishedCooksnapsCount),
        Foundation::key("published_tips_count", &User::publishedTipsCount),
        Foundation::key("bookmark_count", &User::bookmarkCount),
        Foundation::key("follower_count", &User::followerCount),
        Foundation::key("followee_count", &User::followeeCount), Foundation::key("staff", &User::staff));
};

} // namespace Entityset
