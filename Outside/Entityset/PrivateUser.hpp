/*
 * Holds the signed-in user's account data as plain values and maps each member to its coding key.
 * Profile details that may be missing are optional, while the counts and flags fall back to 0 and
 * false. The struct is an aggregate, so positional initialization depends on the order of the
 * members.
 */
#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Entityset {

// The signed-in user's own record, as the API gives it. The two analytics flags come last, in this
// order, so that overrides can replace them without touching anything else.
struct PrivateUser {
    std::int64_t id = 0;
    std::string name{};
    // The user's public handle.
    std::optional<std::string> kitovaId{};
    // Absent and empty are different states, here and in the other optional texts: std::nullopt
    // does not equal an empty string.
    std::optional<std::string> email{};
    std::optional<Image> image{};
    std::optional<std::string> profileMessage{};
    std::optional<std::string> location{};
    bool isRegistered = false;
    // A default of 0 looks the same as a true count of 0.
    std::int64_t bookmarksCount = 0;
    std::int64_t publishedRecipesCount = 0;
    std::int64_t followerCount = 0;
    std::int64_t followeeCount = 0;
    bool is2d7sUser = false;
    bool isPsReadyUser = false;

    friend bool operator==(const PrivateUser&, const PrivateUser&) = default;

    // Listed in the same order as the members, with the two analytics flags last here as well.
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &PrivateUser::id), Foundation::key("name", &PrivateUser::name),
        Foundation::key("kitova_id", &PrivateUser::kitovaId), Foundation::key("email", &PrivateUser::email),
        Foundation::key("image", &PrivateUser::image),
        Foundation::key("profile_message", &PrivateUser::profileMessage),
        Foundation::key("location", &PrivateUser::location),
        Foundation::key("is_registered", &PrivateUser::isRegistered),
        Foundation::key("bookmarks_count", &PrivateUser::bookmarksCount),
        Foundation::key("published_recipes_count", &PrivateUser::publishedRecipesCount),
        Foundation::key("follower_count", &PrivateUser::followerCount),
        Foundation::key("followee_count", &PrivateUser::followeeCount),
        Foundation::key("is_2d7s_user", &PrivateUser::is2d7sUser),
        Foundation::key("is_ps_ready_user", &PrivateUser::isPsReadyUser));
};

} // namespace Entityset
