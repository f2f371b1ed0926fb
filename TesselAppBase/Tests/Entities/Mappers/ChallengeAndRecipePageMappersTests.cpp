/*
 * Decodes small JSON pages into transfer records, runs them through the page mappers and compares
 * the resulting entities with expected ones. Going through the decoder means each case also
 * depends on the JSON keys and on which of them are required. The contest cases build their items
 * with a JSON helper and check them against the single-contest mapper, so only the paging around
 * the items is spelled out here. One links text and its mapped counterpart are shared between
 * cases and have to describe the same next page.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ContestMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedChallengeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedRecipePreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedSeasonalIngredientsMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedTranslatedRecipesMapper.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

using namespace TesselAppBase;

// The result of parsing is dereferenced unchecked, so the text must be a valid URL.
Foundation::URL url(std::string_view text) { return *Foundation::URL::fromString(text); }

template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(json));
}

// Only the id and the state vary between contests; the other keys are fixed filler. The state is
// pasted in without escaping, so it must not contain quotes or backslashes.
std::string contestJSON(int id, std::string_view state) {
    return R"({"id": )" + std::to_string(id) + R"(, "name": "C", "state": ")" + std::string(state) +
           R"(", "opened_at": 0, "closed_at": 1, "awards": [], "banners": [],
              "web_view_url": "https://cook.example/challenges/1", "entries_count": 2, "latest_recipes": []})";
}

// Must stay in step with mappedNextPageLinks(), which repeats the address and page 2 as an entity.
constexpr std::string_view nextPageLinks = R"({"next": {"href": "https://api.example/challenges?page=2", "page": 2}})";

const Entityset::OffsetLinks& mappedNextPageLinks() {
    // Built once, on the first call, and then handed out by reference to every case that expects a
    // next page.
    static const Entityset::OffsetLinks links{
        .next = Entityset::OffsetLink{.href = url("https://api.example/challenges?page=2"), .pageLink = 2}};
    return links;
}

TEST(PagedChallengeMapper, MapsTheContestsInOrderAndPassesTheCountsOnAsReceived) {
    // Id 5 comes before id 3, so sorting by id would fail the order checks. The four counts add up
    // to 21 while the total is 2, so a mapper that derived one from the other would be caught too.
    const auto page = decode<Endpointry::ChallengesResultDTO>("{\"result\": [" + contestJSON(5, "open") + ", " +
                                                              contestJSON(3, "finished") + R"(],
          "extra": {"total_count": 2, "links": )" + std::string(nextPageLinks) +
                                                              R"(,
                    "counts": {"open": 7, "coming_soon": 0, "completed": 3, "finished": 11}}})");
    const auto mapped = PagedChallengeMapper::toEntity(page);

    // Stops the case on a wrong size, because the lines below index the result.
    ASSERT_EQ(mapped.result.size(), 2u);
    EXPECT_EQ(mapped.result[0], ContestMapper::toEntity(page.result[0]));
    EXPECT_EQ(mapped.result[1], ContestMapper::toEntity(page.result[1]));
    const std::unordered_map<std::string, std::optional<std::int64_t>> counts{
        {"open", 7}, {"coming_soon", 0}, {"completed", 3}, {"finished", 11}};
    EXPECT_EQ(mapped.extra,
              (Entityset::PagedChallenge::Extra{.totalCount = 2, .links = mappedNextPageLinks(), .counts = counts}));
}

// A count of zero has to survive as an entry holding 0, which is different from a missing entry or
// an entry without a value.
TEST(PagedChallengeMapper, AnEmptyPageStillHasItsExtraWithFourZeroCounts) {
    const auto mapped = PagedChallengeMapper::toEntity(decode<Endpointry::ChallengesResultDTO>(R"({"result": [],
        "extra": {"total_count": 0, "links": {}, "counts": {"open": 0, "coming_soon": 0, "completed": 0, "finished": 0}}})"));
    EXPECT_TRUE(mapped.result.empty());
    ASSERT_TRUE(mapped.extra.has_value());
    EXPECT_EQ(mapped.extra->totalCount, 0);
    EXPECT_EQ(mapped.extra->links, Entityset::OffsetLinks{});
    ASSERT_EQ(mapped.extra->counts.size(), 4u);
    // Looks each count up by the raw text of its contest state, which ties the map's keys to the
    // texts of the entity's states.
    for (const auto& state : {Entityset::ContestState::open(), Entityset::ContestState::comingSoon(),
                              Entityset::ContestState::completed(), Entityset::ContestState::finished()}) {
        const auto entry = mapped.extra->counts.find(state.rawValue());
        // Ends the case when the key is absent, since the next line dereferences the iterator.
        ASSERT_NE(entry, mapped.extra->counts.end()) << state.rawValue();
        EXPECT_EQ(entry->second, std::optional<std::int64_t>(0)) << state.rawValue();
    }
    // Leaving out three of the four counts already fails in decoding, so the mapper is not reached
    // with a partial set.
    EXPECT_THROW(decode<Endpointry::ChallengesResultDTO>(
                     R"({"result": [], "extra": {"total_count": 0, "links": {}, "counts": {"open": 0}}})"),
                 Foundation::DecodingError);
}

TEST(OffsetPageMappers, MapTheItemsInOrderAndAlwaysBuildTheExtra) {
    // Ids run 3, 1, 2 and only the middle recipe has a title, so reordering or mixing up items
    // shows. The total of 30 is larger than the three items because it is taken from the extra,
    // not from the page length.
    const auto recipes = PagedRecipePreviewMapper::toEntity(decode<Endpointry::EligibleRecipesResultDTO>(
        R"({"result": [{"id": 3, "user_id": 1}, {"id": 1, "user_id": 1, "title": "Tart"}, {"id": 2, "user_id": 1}],
            "extra": {"total_count": 30, "links": )" +
        std::string(nextPageLinks) + "}}"));
    EXPECT_EQ(recipes,
              (Entityset::PagedRecipePreview{
                  .result = {{.id = 3, .userId = 1}, {.id = 1, .title = "Tart", .userId = 1}, {.id = 2, .userId = 1}},
                  .extra = Entityset::PagableByOffsetExtra{.totalCount = 30, .links = mappedNextPageLinks()}}));

    const auto ingredients =
        PagedSeasonalIngredientsMapper::toEntity(decode<Endpointry::SeasonalIngredientPreviewResultDTO>(
            R"({"result": [{"id": 9, "name": "Kale", "image": {"url": "https://img.example/kale"}}],
            "extra": {"total_count": 1, "links": {}}})"));
    // The extra parentheses keep the macro from splitting the braced entity at its commas.
    EXPECT_EQ(
        ingredients,
        (Entityset::PagedSeasonalIngredients{
            .values = {{.id = 9, .name = "Kale", .image = Entityset::Image{.url = url("https://img.example/kale")}}},
            .extra = Entityset::PagableByOffsetExtra{.totalCount = 1, .links = Entityset::OffsetLinks{}}}));

    const auto translated = PagedTranslatedRecipesMapper::toEntity(
        decode<Endpointry::TranslatedRecipesResultDTO>(R"({"result": [], "extra": {"total_count": 0, "links": {}}})"));
    // The expected extra leaves out its total, so this holds only while the entity's default total
    // equals what a received 0 maps to.
    EXPECT_EQ(translated,
              (Entityset::PagedTranslatedRecipes{
                  .result = {}, .extra = Entityset::PagableByOffsetExtra{.links = Entityset::OffsetLinks{}}}));
}

} // namespace
