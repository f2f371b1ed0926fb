/*
 * Decodes JSON payloads into transfer objects, maps them to contest and award entities, and
 * compares the results with entities built by hand. One complete payload and its expected entity
 * form a pair shared by two tests, so a changed value in the JSON needs the same change in the
 * builder. The refusal cases stop at decoding, before a mapper is reached. The award case skips
 * JSON and starts from a default transfer object.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/AwardMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ContestBannerMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ContestMapper.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace TesselAppBase;

// The text must parse as a URL, because the parse result is dereferenced at once.
Foundation::URL url(std::string_view text) { return *Foundation::URL::fromString(text); }

template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(json));
}

// The id becomes the last path segment of the address. An image in a payload has to repeat its id
// there in the same way, as c12 does, or it will not compare equal.
Entityset::Image image(std::string_view id) {
    return Entityset::Image{.id = std::string(id), .url = url("https://img.example/" + std::string(id))};
}

// The second award has just a name, which exercises the absent description and image. The banners
// mix two states that have named factories with the raw text on_hold. The recipe's user also sends
// recipe_count 4, a value that the expected entity does not list.
constexpr std::string_view completeContest = R"({
    "id": 12, "image": {"id": "c12", "url": "https://img.example/c12"}, "name": "Soup week",
    "topic": "Soups", "description": "Share a soup", "rules": "One per cook", "state": "judging",
    "opened_at": 700000000, "closed_at": 700600000, "hashtag": "#soupweek",
    "awards": [{"name": "Gold", "description": "First", "image": {"id": "a1", "url": "https://img.example/a1"}},
               {"name": "Silver"}],
    "banners": [{"viewport": "mobile", "state": "open", "image": {"id": "b1", "url": "https://img.example/b1"}},
                {"viewport": "tablet", "state": "finished", "image": {"id": "b2", "url": "https://img.example/b2"}},
                {"viewport": "wall", "state": "on_hold", "image": {"id": "b3", "url": "https://img.example/b3"}}],
    "web_view_url": "https://cook.example/challenges/12", "entries_count": 40,
    "user_entry_status": "shortlisted",
    "latest_recipes": [{"id": 3, "title": "Leek soup", "user": {"id": 8, "name": "Dee", "kitova_id": "dee",
                        "href": "https://cook.example/users/8", "recipe_count": 4}}]})";

// Counterpart of completeContest, value by value. The timestamps are read as seconds since the
// reference date, so the contest runs for 600000 seconds, a little under seven days. States
// without a named factory in use here, judging and on_hold, are built from their raw text, which
// requires the mapper to carry that text through.
Entityset::Contest expectedCompleteContest() {
    return Entityset::Contest{
        .id = 12,
        .image = image("c12"),
        .name = "Soup week",
        .topic = "Soups",
        .description = "Share a soup",
        .rules = "One per cook",
        .state = Entityset::ContestState("judging"),
        .openedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(700000000),
        .closedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(700600000),
        .hashtag = "#soupweek",
        .awards = {{.name = "Gold", .description = "First", .image = image("a1")},
                   {.name = "Silver", .description = std::nullopt, .image = std::nullopt}},
        .banners = {{.viewport = "mobile", .state = Entityset::ContestState::open(), .image = image("b1")},
                    {.viewport = "tablet", .state = Entityset::ContestState::finished(), .image = image("b2")},
                    {.viewport = "wall", .state = Entityset::ContestState("on_hold"), .image = image("b3")}},
        .webViewUrl = url("https://cook.example/challenges/12"),
        .entriesCount = 40,
        .userEntryStatus = Entityset::Contest::UserEntryStatus("shortlisted"),
        .latestRecipes = {{.id = 3,
                           .title = "Leek soup",
                           .image = std::nullopt,
                           .user = {.id = 8,
                                    .name = "Dee",
                                    .kitovaId = "dee",
                                    .image = std::nullopt,
                                    .href = url("https://cook.example/users/8")}}},
    };
}

// Entity equality covers the order of awards and banners as well, since those lists are compared
// element by element.
TEST(ContestMapper, MapsACompleteContestKeepingOrderAndUnknownTexts) {
    EXPECT_EQ(ContestMapper::toEntity(decode<Endpointry::ContestDTO>(completeContest)), expectedCompleteContest());
}

TEST(ContestMapper, AContestResultMapsLikeTheContestItCarries) {
    // Wraps the same payload under a result key, so both contest tests share one expected entity.
    const auto result = decode<Endpointry::ContestResultDTO>("{\"result\": " + std::string(completeContest) + "}");
    // The first check ties the wrapper overload to the plain one. The second pins the value
    // itself, so the two overloads cannot pass by being wrong in the same way.
    EXPECT_EQ(ContestMapper::toEntity(result), ContestMapper::toEntity(result.result));
    EXPECT_EQ(ContestMapper::toEntity(result), expectedCompleteContest());
}

// The payload leaves out image, topic, description, rules, hashtag and user_entry_status, while
// the list keys are present but empty.
TEST(ContestMapper, AMinimalContestHasEmptyListsAndNoEntryStatus) {
    const auto contest = ContestMapper::toEntity(decode<Endpointry::ContestDTO>(R"({
        "id": 1, "name": "Bake off", "state": "coming_soon", "opened_at": 0, "closed_at": 10,
        "awards": [], "banners": [], "web_view_url": "https://cook.example/challenges/1",
        "entries_count": 0, "latest_recipes": []})"));
    // Fields missing from this initializer take the entity's own defaults, so equality also checks
    // that absent keys end up as those defaults. The outer parentheses are needed because the
    // macro would otherwise split its arguments at the commas inside the braces.
    EXPECT_EQ(contest, (Entityset::Contest{.id = 1,
                                           .name = "Bake off",
                                           .state = Entityset::ContestState::comingSoon(),
                                           .openedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(0),
                                           .closedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(10),
                                           .webViewUrl = url("https://cook.example/challenges/1")}));
    EXPECT_FALSE(contest.userEntryStatus.has_value());
    EXPECT_TRUE(contest.awards.empty() && contest.banners.empty() && contest.latestRecipes.empty());
}

TEST(ContestMapper, RefusesAContestWithoutItsWebPageAndABannerWithoutItsImage) {
    // This payload has the same keys as the minimal contest above except web_view_url, so the
    // missing page address is what makes decoding throw.
    EXPECT_THROW(decode<Endpointry::ContestDTO>(R"({"id": 1, "name": "x", "state": "open", "opened_at": 0,
        "closed_at": 0, "awards": [], "banners": [], "entries_count": 0, "latest_recipes": []})"),
                 Foundation::DecodingError);
    // The banner is decoded on its own rather than inside a contest, which keeps the cause of the
    // error down to the absent image.
    EXPECT_THROW(decode<Endpointry::ContestBannerDTO>(R"({"viewport": "mobile", "state": "open"})"),
                 Foundation::DecodingError);
}

TEST(AwardMapper, AnAwardWithNothingStaysEmpty) {
    // An award with no values must map to the default entity, without throwing and without filling
    // in substitute text.
    EXPECT_EQ(AwardMapper::toEntity(Endpointry::AwardDTO{}), Entityset::Award{});
}

} // namespace
