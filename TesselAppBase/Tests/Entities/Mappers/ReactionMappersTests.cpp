/*
 * Checks the mappers for single reactions and for reaction counts, whose entities accept only a
 * fixed set of resource kinds. Decoding is the lenient step: a DTO takes any text as its kind, and
 * a count also takes a missing emoji. The mapper is the strict one and throws a DTOMapperError
 * whose message names the fields it needs. The refusal tests therefore decode first, outside the
 * checked call, and then compare that message word for word.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/DTOMapperError.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ReactionCountMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ReactionMapper.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace TesselAppBase;
using Entityset::ReactionResourceType;

Foundation::URL url(std::string_view text) { return *Foundation::URL::fromString(text); }

template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(std::string(json)));
}

// The message of the DTOMapperError that `map` throws; absent when it throws nothing.
std::optional<std::string> refusal(const std::function<void()> &map) {
    // Only DTOMapperError is turned into text. Any other exception leaves this helper and fails
    // the test, so it cannot pass for a refusal.
    try {
        map();
    } catch (const DTOMapperError &error) {
        // An error without a description yields a marker text, which keeps it distinct from the
        // absent result that means nothing was thrown.
        return error.errorDescription().value_or("<no description>");
    }
    return std::nullopt;
}

TEST(ReactionResourceType, ModelAndTransferKnowTheSameTexts) {
    // Equal sizes, together with the loop's check that the DTO knows the text of each model case,
    // mean that both sides list the same kinds, provided neither lists one twice. A kind added to
    // one side only fails here.
    ASSERT_EQ(ReactionResourceType::allCases().size(), Endpointry::ReactionResourceTypeDTO::knownCases().size());
    for (const auto type : ReactionResourceType::allCases()) {
        const Endpointry::ReactionResourceTypeDTO dto(std::string(type.rawValue()));
        ASSERT_TRUE(dto.knownCase().has_value()) << type.rawValue();
        // The way back must reach the same case, not merely some known one.
        EXPECT_EQ(ReactionResourceType::fromRawValue(dto.rawValue()), type);
    }
}

TEST(ReactionCountMapper, MapsAKnownCountWithItsValuesUnchanged) {
    const auto dto = decode<Endpointry::ReactionCountDTO>(
        R"({"emoji": "❤️", "count": 12, "reactable_id": 77, "reactable_type": "comment"})");
    EXPECT_EQ(ReactionCountMapper::toEntity(dto),
              (Entityset::ReactionCount{
                  .emoji = "❤️", .count = 12, .reactableId = 77, .reactableType = ReactionResourceType::comment}));
}

TEST(ReactionCountMapper, AcceptsAnEmptyEmoji) {
    // An emoji that is present but empty counts as valid; the next test shows that only a missing
    // or null one is refused. A count of 0 is accepted as well.
    const auto dto = decode<Endpointry::ReactionCountDTO>(
        R"({"emoji": "", "count": 0, "reactable_id": 1, "reactable_type": "tip"})");
    const auto count = ReactionCountMapper::toEntity(dto);
    EXPECT_EQ(count.emoji, "");
    EXPECT_EQ(count.count, 0);
    EXPECT_EQ(count.reactableType, ReactionResourceType::tip);
}

TEST(ReactionCountMapper, RefusesAMissingEmojiOrAnUnknownKindWithOneMessage) {
    // The first two lack an emoji, once by omission and once by null. The next two have an unknown
    // kind, where "Recipe" shows that letter case matters. The last fails on both grounds and
    // still gives the one shared message.
    const std::string_view refused[] = {
        R"({"count": 3, "reactable_id": 1, "reactable_type": "recipe"})",
        R"({"emoji": null, "count": 3, "reactable_id": 1, "reactable_type": "recipe"})",
        R"({"emoji": "👏", "count": 3, "reactable_id": 1, "reactable_type": "cooksnap"})",
        R"({"emoji": "👏", "count": 3, "reactable_id": 1, "reactable_type": "Recipe"})",
        R"({"count": 3, "reactable_id": 1, "reactable_type": ""})",
    };
    for (const auto json : refused) {
        // Must succeed for all five texts; a decoding error here would escape and fail the test.
        const auto dto = decode<Endpointry::ReactionCountDTO>(json);
        EXPECT_EQ(refusal([&] { ReactionCountMapper::toEntity(dto); }),
                  "toEntity(from:) requires ReactionCountDTO to contain valid emoji and reactableType")
            << json;
    }
}

// %TYPE% is replaced by reactionWithType before decoding. Left in place it would decode as an
// unknown kind.
constexpr std::string_view reactionJSON = R"({
    "id": 5, "emoji": "😋", "created_at": 700000000.5, "reactable_id": 901, "reactable_type": "%TYPE%",
    "user": {"id": 3, "kitova_id": "cy", "href": "https://cook.example/users/3", "recipe_count": 9,
             "image": {"id": "av3", "url": "https://img.example/3"}}
})";

std::string reactionWithType(std::string_view type) {
    std::string json(reactionJSON);
    // 6 is the length of "%TYPE%", so exactly the marker is swapped and the surrounding quotes
    // stay. If the marker were missing from the template, replace would throw std::out_of_range.
    json.replace(json.find("%TYPE%"), 6, type);
    return json;
}

TEST(ReactionMapper, MapsAKnownReactionWithItsUserThroughTheThumbnailMapper) {
    const auto reaction = ReactionMapper::toEntity(decode<Endpointry::ReactionDTO>(reactionWithType("recipe")));
    // The user has no name in the JSON, which becomes empty text in the thumbnail, and
    // recipe_count has no counterpart there. The half second in created_at must survive the
    // mapping.
    EXPECT_EQ(reaction,
              (Entityset::Reaction{
                  .id = 5,
                  .emoji = "😋",
                  .createdAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(700000000.5),
                  .user = Entityset::UserThumbnail{.id = 3,
                                                   .name = "",
                                                   .kitovaId = "cy",
                                                   .image = Entityset::Image{.id = "av3",
                                                                             .url = url("https://img.example/3")},
                                                   .href = url("https://cook.example/users/3")},
                  .reactableId = 901,
                  .reactableType = ReactionResourceType::recipe,
              }));
}

TEST(ReactionMapper, RefusesAnUnknownKind) {
    // Another resource's name, an empty text and a known name in the wrong letter case are all
    // unknown kinds.
    for (const auto type : {"cooksnap", "", "RECIPE"}) {
        const auto dto = decode<Endpointry::ReactionDTO>(reactionWithType(type));
        // The message names only reactableType, whereas the one for counts also names the emoji.
        EXPECT_EQ(refusal([&] { ReactionMapper::toEntity(dto); }),
                  "toEntity(from:) requires ReactionDTO to contain valid reactableType")
            << type;
    }
}

} // namespace
