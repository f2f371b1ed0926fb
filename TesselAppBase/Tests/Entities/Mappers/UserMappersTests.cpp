/*
 * Decodes user payloads of several shapes and checks the three mappers that turn them into a full
 * user, a thumbnail, or a user response with its relationship metadata. Two JSON constants drive
 * most tests: one user with nearly everything filled in and one with just the required fields. The
 * full user and the thumbnail treat a missing name differently, which is tested on a single
 * decoded DTO. The response test embeds the complete user and compares its value with what
 * UserMapper gives for the same text.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserResponseMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace TesselAppBase;

// No check precedes the dereference, so the literal must parse as a URL.
Foundation::URL url(std::string_view text) { return *Foundation::URL::fromString(text); }

// A decoding error is thrown out of the helper and fails the calling test, so no mapper runs on a
// partly decoded user.
template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(json));
}

// The counts 5, 2, 3, 4, 100 and 7 are all different, so two swapped count fields cannot go
// unnoticed. No bookmark count is included, which is why the expected user has none.
constexpr std::string_view completeUser = R"({
    "id": 11, "href": "https://cook.example/users/11", "name": "Ana", "kitova_id": "ana_cooks",
    "location": "Porto", "geolocation": {"external_id": "geo-1", "name": "Porto, Portugal"},
    "profile_message": "Soups!", "image": {"id": "avatar", "url": "https://img.example/a"},
    "background_image": {"id": "bg", "url": "https://img.example/b"},
    "recipe_count": 5, "draft_recipes_count": 2, "published_cooksnaps_count": 3, "published_tips_count": 4,
    "follower_count": 100, "followee_count": 7, "staff": true, "premium": true
})";

// Only what the API always sends.
constexpr std::string_view minimalUser = R"({
    "id": 12, "href": "https://cook.example/users/12", "kitova_id": "bo",
    "draft_recipes_count": 0, "published_cooksnaps_count": 1, "published_tips_count": 0, "staff": false
})";

TEST(UserMapper, MapsEveryFieldOfACompleteUser) {
    // The "premium" flag in the JSON has no counterpart in this entity, so decoding the premium
    // DTO must still lead to the same user.
    const Entityset::User expected{
        .id = 11,
        .href = url("https://cook.example/users/11"),
        .name = "Ana",
        .kitovaId = "ana_cooks",
        .location = "Porto",
        .geolocation = Entityset::Origin{.externalId = "geo-1", .name = "Porto, Portugal"},
        .profileMessage = "Soups!",
        .thumbnail = Entityset::Image{.id = "avatar", .url = url("https://img.example/a")},
        .background = Entityset::Image{.id = "bg", .url = url("https://img.example/b")},
        .recipeCount = 5,
        .draftRecipesCount = 2,
        .publishedCooksnapsCount = 3,
        .publishedTipsCount = 4,
        .bookmarkCount = std::nullopt,
        .followerCount = 100,
        .followeeCount = 7,
        .staff = true,
    };
    // All three user objects carry the same base record and map the same.
    EXPECT_EQ(UserMapper::toEntity(decode<Endpointry::BaseUserDTO>(completeUser)), expected);
    // The expected value is shared by the three checks; a field added to only one of the DTO
    // mappings would make them disagree.
    EXPECT_EQ(UserMapper::toEntity(decode<Endpointry::UserDTO>(completeUser)), expected);
    EXPECT_EQ(UserMapper::toEntity(decode<Endpointry::UserWithPremiumAttributesDTO>(completeUser)), expected);
}

TEST(UserMapper, AMinimalUserGetsZeroCountsAndAbsentOptionals) {
    const auto user = UserMapper::toEntity(decode<Endpointry::UserDTO>(minimalUser));
    // Recipe, follower and followee counts are missing from the JSON and become 0, so the entity
    // cannot tell "not sent" from "none". The bookmark count is different: it stays nullopt.
    EXPECT_EQ(user.recipeCount, 0);
    EXPECT_EQ(user.followerCount, 0);
    EXPECT_EQ(user.followeeCount, 0);
    // The only non-zero count in the payload, which proves that the value is read and not just
    // defaulted.
    EXPECT_EQ(user.publishedCooksnapsCount, 1);
    EXPECT_EQ(user.bookmarkCount, std::nullopt);
    EXPECT_EQ(user.href, url("https://cook.example/users/12"));
    EXPECT_EQ(user.name, std::nullopt);
    EXPECT_EQ(user.location, std::nullopt);
    EXPECT_EQ(user.geolocation, std::nullopt);
    EXPECT_EQ(user.profileMessage, std::nullopt);
    EXPECT_EQ(user.thumbnail, std::nullopt);
    EXPECT_EQ(user.background, std::nullopt);
}

TEST(UserThumbnailMapper, ANamelessUserIsEmptyTextAsThumbnailButAbsentAsUser) {
    // Decoded once and given to both mappers, so any difference in the name comes from the mapping
    // and not from the input.
    const auto base = decode<Endpointry::UserDTO>(minimalUser);
    const auto fromUser = UserThumbnailMapper::toEntity(base);
    EXPECT_EQ(fromUser, (Entityset::UserThumbnail{.id = 12,
                                                  .name = "",
                                                  .kitovaId = "bo",
                                                  .image = std::nullopt,
                                                  .href = url("https://cook.example/users/12")}));
    // The full user keeps the absence that the thumbnail replaced with "". Code that needs to know
    // whether a name was given has to look here, not at the thumbnail.
    EXPECT_EQ(UserMapper::toEntity(base).name, std::nullopt);

    // The second input type for the thumbnail mapper. It must apply the same rule for a missing
    // name; the recipe_count of 9 has no place in the result.
    const auto thumbnail = decode<Endpointry::UserThumbnailDTO>(
        R"({"id": 3, "kitova_id": "cy", "href": "https://cook.example/users/3", "recipe_count": 9})");
    EXPECT_EQ(UserThumbnailMapper::toEntity(thumbnail),
              (Entityset::UserThumbnail{.id = 3,
                                        .name = "",
                                        .kitovaId = "cy",
                                        .image = std::nullopt,
                                        .href = url("https://cook.example/users/3")}));
}

TEST(UserThumbnailMapper, AUsersProfileImageBecomesTheThumbnailImage) {
    // The complete user also has a background image. Expecting the id "avatar" rather than "bg"
    // makes sure the right one of the two is picked.
    const auto thumbnail = UserThumbnailMapper::toEntity(decode<Endpointry::UserDTO>(completeUser));
    EXPECT_EQ(thumbnail,
              (Entityset::UserThumbnail{.id = 11,
                                        .name = "Ana",
                                        .kitovaId = "ana_cooks",
                                        .image = Entityset::Image{.id = "avatar", .url = url("https://img.example/a")},
                                        .href = url("https://cook.example/users/11")}));
}

TEST(UserResponseMapper, KeepsTheListsInOrderAndTheCountAsGiven) {
    // The complete user is spliced in as "result", and the metadata sits beside it under "extra".
    // The followed users are listed as 30, 10, 20, in neither ascending nor descending order, so
    // sorting in either direction would be caught.
    const auto response =
        UserResponseMapper::toEntity(decode<Endpointry::UserWithPremiumAttributesAndMetadataResultDTO>(
            std::string(R"({"result": )") + std::string(completeUser) + R"(, "extra": {
            "blockee_user_ids": [5, 3], "blocker_user_ids": [],
            "relevant_mutual_followings": [
                {"id": 30, "name": "C", "kitova_id": "c", "href": "https://cook.example/users/30", "recipe_count": 0},
                {"id": 10, "kitova_id": "a", "href": "https://cook.example/users/10", "recipe_count": 1,
                 "image": {"id": "i10", "url": "https://img.example/10"}},
                {"id": 20, "name": "B", "kitova_id": "b", "href": "https://cook.example/users/20", "recipe_count": 2}],
            "mutual_followings_count": 12}})"));
    // The expected value goes through BaseUserDTO although the response carries the premium
    // variant, which relies on both mapping alike.
    EXPECT_EQ(response.value, UserMapper::toEntity(decode<Endpointry::BaseUserDTO>(completeUser)));
    // The descending ids 5 and 3 must not be reordered.
    EXPECT_EQ(response.extra.blockeeUserIds, (std::vector<std::int64_t>{5, 3}));
    EXPECT_TRUE(response.extra.blockerUserIds.empty());
    // Stops the test here if the size is wrong, since the lines below index up to 2.
    ASSERT_EQ(response.extra.relevantMutualFollowings.size(), 3u);
    EXPECT_EQ(response.extra.relevantMutualFollowings[0].id, 30);
    EXPECT_EQ(response.extra.relevantMutualFollowings[1].id, 10);
    // This entry has no name in the JSON, so the empty-text rule for thumbnails also holds inside
    // the list.
    EXPECT_EQ(response.extra.relevantMutualFollowings[1].name, "");
    EXPECT_EQ(response.extra.relevantMutualFollowings[1].image,
              (Entityset::Image{.id = "i10", .url = url("https://img.example/10")}));
    EXPECT_EQ(response.extra.relevantMutualFollowings[2].id, 20);
    // The count is 12 while only three users are listed, so it has to be taken from the payload
    // and not computed from the list's size.
    EXPECT_EQ(response.extra.mutualFollowingsCount, 12);
}

} // namespace
