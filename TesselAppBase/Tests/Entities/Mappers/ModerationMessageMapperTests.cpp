/*
 * Checks how a moderation message becomes an entity, from JSON text through the decoded DTO to
 * ModerationMessageMapper. A message must have a user, while a missing body turns into empty text
 * and a missing recipe stays absent. The JSON is put together from fragments, so a test can leave
 * out exactly the members it is about. The last test sends the mapper through sendRequest with a
 * fake API and checks that a mapping error arrives in the caller's result with its concrete type
 * still recoverable.
 */
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ModerationMessageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"
#include "TesselAppBase/Main/Utilities/TesselAPI/TesselAPIType+Util.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace TesselAppBase;
using MapError = ModerationMessageMapper::ModerationMessageMapError;

template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(std::string(json)));
}

// The same user is embedded in message() and decoded alone for the expected value, so both sides
// of the comparison start from one text.
constexpr std::string_view userJSON = R"({"id": 4, "href": "https://cook.example/users/4", "kitova_id": "dee",
    "draft_recipes_count": 0, "published_cooksnaps_count": 0, "published_tips_count": 0, "staff": false})";

constexpr std::string_view recipeJSON = R"({"id": 31, "title": "Flan", "created_at": 1, "updated_at": 2,
    "edited_at": 3, "href": "https://cook.example/recipes/31", "ingredients": [], "steps": [], "mentions": [],
    "cooksnaps_count": 0, "comments_count": 0, "hall_of_fame": false, "search_category_keywords": [],
    "recipe_categories": [], "user": {"id": 4, "href": "https://cook.example/users/4", "kitova_id": "dee",
    "draft_recipes_count": 0, "published_cooksnaps_count": 0, "published_tips_count": 0, "staff": false}})";

std::string message(bool withUser, bool withBody, bool withRecipe) {
    // The object is left open here so that optional members can be appended, each bringing its own
    // leading comma; the return adds the closing brace. With all three flags false the text is
    // still valid JSON.
    std::string json = R"({"id": 70, "leading": "Moderators", "created_at": 650000000,
        "moderation_snippet": {"text": "quoted"})";
    if (withBody) json += R"(, "body": "Please add a photo.")";
    if (withUser) json += R"(, "user": )" + std::string(userJSON);
    if (withRecipe) json += R"(, "recipe": )" + std::string(recipeJSON);
    return json + "}";
}

// False covers both a call that throws nothing and a MapError of another value. An exception of
// any other type is not caught and fails the calling test.
bool throwsInvalidUser(const std::function<void()> &map) {
    try {
        map();
    } catch (const MapError &error) {
        return error == MapError::invalidUser;
    }
    return false;
}

TEST(ModerationMessageMapper, MapsACompleteMessage) {
    const auto dto = decode<Endpointry::InboxItemModerationMessageDTO>(message(true, true, true));
    // The expected user and recipe come from their own mappers, so this test covers how the parts
    // are put together and not the details of users or recipes. The leading and moderation_snippet
    // members have no counterpart in the expected entity.
    EXPECT_EQ(ModerationMessageMapper::toEntity(dto),
              (Entityset::ModerationMessage{
                  .id = 70,
                  .body = "Please add a photo.",
                  .user = UserMapper::toEntity(decode<Endpointry::UserDTO>(userJSON)),
                  .createdAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(650000000),
                  .recipe = RecipeMapper::toEntity(decode<Endpointry::RecipeDTO>(recipeJSON)),
              }));
}

TEST(ModerationMessageMapper, AMissingBodyIsEmptyTextAndAMissingRecipeStaysAbsent) {
    const auto mapped = ModerationMessageMapper::toEntity(
        decode<Endpointry::InboxItemModerationMessageDTO>(message(true, false, false)));
    EXPECT_EQ(mapped.body, "");
    EXPECT_EQ(mapped.recipe, std::nullopt);
    EXPECT_EQ(mapped.user.id, 4);
}

TEST(ModerationMessageMapper, AMessageWithoutAUserIsRefusedEvenWithBodyAndRecipe) {
    // The first round has both body and recipe, the second has neither; the missing user alone
    // must decide the outcome.
    for (const bool rest : {true, false}) {
        const auto dto = decode<Endpointry::InboxItemModerationMessageDTO>(message(false, rest, rest));
        EXPECT_TRUE(throwsInvalidUser([&] { ModerationMessageMapper::toEntity(dto); })) << rest;
    }
}

TEST(ModerationMessageMapError, InvalidUserEqualsItselfAndHashesAlike) {
    const MapError first = MapError::invalidUser;
    const MapError second = MapError::invalidUser;
    EXPECT_EQ(first, second);
    // Equal values must hash alike, or unordered containers would not find them again.
    EXPECT_EQ(std::hash<MapError>{}(first), std::hash<MapError>{}(second));
    EXPECT_EQ(first.debugDescription(), "ModerationMessageMapError.invalidUser");
}

// The smallest endpoint this test can send. Response fixes the type of the reply, and the request
// can stay empty because the test supplies the reply itself.
struct ModerationMessageEndpoint {
    using Response = Endpointry::InboxItemModerationMessageDTO;
    Endpointry::HttpRequest request() const { return {}; }
    friend bool operator==(const ModerationMessageEndpoint &, const ModerationMessageEndpoint &) = default;
};

TEST(ModerationMessageMapper, ItsRefusalReachesARequestsCallerWithItsTypeKept) {
    Endpointry::Testing::FakeTesselAPI api;
    // Optional, so that a completion that never ran can be told apart from one that delivered a
    // failure.
    std::optional<Base::Result<Entityset::ModerationMessage, Endpointry::NetworkError>> outcome;
    sendRequest(
        api, ModerationMessageEndpoint{},
        [](const Endpointry::InboxItemModerationMessageDTO &dto) { return ModerationMessageMapper::toEntity(dto); },
        [&](Base::Result<Entityset::ModerationMessage, Endpointry::NetworkError> result) {
            outcome = std::move(result);
        });
    // The DTO has a body but no user, so it decodes without trouble and the error can only come
    // from the mapping step.
    api.last()->succeed(decode<Endpointry::InboxItemModerationMessageDTO>(message(false, true, false)));
    // The queue must be drained before outcome is read, so that work waiting on the main queue has
    // run.
    Dispatch::MainQueue::drain();
    // Asserted rather than expected, since the next line reads the failure value. The same holds
    // for the two null checks below, which guard the pointers used after them.
    ASSERT_TRUE(outcome && outcome->isFailure());
    const auto *underlying = outcome->failureValue().as<Endpointry::NetworkError::Underlying>();
    ASSERT_NE(underlying, nullptr);
    // The cast succeeds only if the stored error is still a MapError object and was not reduced to
    // a base type or a message on its way through the request.
    const auto *error = dynamic_cast<const MapError *>(underlying->error.get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(*error, MapError::invalidUser);
}

} // namespace
