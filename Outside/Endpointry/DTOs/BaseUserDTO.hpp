/*
 * Holds a user's profile, pictures, location and activity counts, and maps them to snake_case JSON
 * keys. Some counts are optional and others are plain numbers starting at zero, so code reading
 * them has to treat the two kinds differently.
 */
#pragma once

#include "Outside/Endpointry/DTOs/GeolocationDTO.hpp"
#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// The full record of a user, which every richer user object carries.
struct BaseUserDTO {
    std::int64_t id = 0;
    // The profile page. The API always sends it; optional only because a URL has no empty value.
    std::optional<Foundation::URL> href{};
    // May be absent, unlike kitovaId below, which is a plain string and starts out empty.
    std::optional<std::string> name{};
    std::string kitovaId{};
    std::optional<std::string> location{};
    // Separate from the location text above: either may be present without the other.
    std::optional<GeolocationDTO> geolocation{};
    std::optional<std::string> profileMessage{};
    std::optional<ImageDTO> image{};
    std::optional<ImageDTO> backgroundImage{};
    // Absent means the number was not given, which is not the same as 0; use value_or(0) only
    // where that difference does not matter.
    std::optional<std::int64_t> recipeCount{};
    // This and the two published counts have no absent state, so a default-made user shows 0 for
    // each.
    std::int64_t draftRecipesCount = 0;
    std::int64_t publishedCooksnapsCount = 0;
    std::int64_t publishedTipsCount = 0;
    std::optional<std::int64_t> followerCount{};
    std::optional<std::int64_t> followeeCount{};
    bool staff = false;

    // Covers the counts as well as the identity, so a user whose followerCount goes from 10 to 11
    // no longer equals the earlier value; compare id to ask whether it is the same user.
    friend bool operator==(const BaseUserDTO&, const BaseUserDTO&) = default;

    // Each member is tied to its key by pointer, so the order here need not follow the struct, but
    // a new member needs an entry of its own.
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &BaseUserDTO::id), Foundation::key("href", &BaseUserDTO::href),
        Foundation::key("name", &BaseUserDTO::name), Foundation::key("kitova_id", &BaseUserDTO::kitovaId),
        Foundation::key("location", &BaseUserDTO::location), Foundation::key("geolocation", &BaseUserDTO::geolocation),
        Foundation::key("profile_message", &BaseUserDTO::profileMessage), Foundation::key("image", &BaseUserDTO::image),
        Foundation::key("background_image", &BaseUserDTO::backgroundImage),
        Foundation::key("recipe_count", &BaseUserDTO::recipeCount),
        Foundation::key("draft_recipes_count", &BaseUserDTO::draftRecipesCount),
        Foundation::key("published_cooksnaps_count", &BaseUserDTO::publishedCooksnapsCount),
        Foundation::key("published_tips_count", &BaseUserDTO::publishedTipsCount),
        Foundation::key("follower_count", &BaseUserDTO::followerCount),
        Foundation::key("followee_count", &BaseUserDTO::followeeCount), Foundation::key("staff", &BaseUserDTO::staff));
};

} // namespace Endpointry
