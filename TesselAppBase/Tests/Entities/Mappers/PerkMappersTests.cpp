/*
 * Checks the mappers for perks, their scarcity labels and ingredient suggestions. Most tests
 * decode a reply from JSON, map it in one call on the outermost response type and compare whole
 * entities, so nested images, labels, dates and allowances are covered along the way. Labels and
 * expiry reasons are open sets of text: values without a predefined name must come through
 * unchanged instead of failing. Lists must keep the order of the reply, and the sample data is
 * arranged so that sorting would show.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PerkMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PerkPreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PerkResponseMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PerksResponseMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ScarcityLabelMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/SearchIngredientSuggestionMapper.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace TesselAppBase;
using Entityset::PerksResponse;
using Entityset::ScarcityLabel;

// The parse result is dereferenced unchecked, so the text has to be a valid URL.
Foundation::URL url(std::string_view text) { return *Foundation::URL::fromString(text); }
// The replies hold dates as plain numbers, and the expected values are built from those same
// numbers through this helper.
Foundation::Date date(double seconds) { return Foundation::Date::fromTimeIntervalSinceReferenceDate(seconds); }

template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(std::string(json)));
}

TEST(PerkResponseMapper, MapsThePerkAndTheAllowance) {
    // The voucher_code member does not appear in the expected perk; its presence must neither stop
    // decoding nor change the result.
    const auto response = PerkResponseMapper::toEntity(decode<Endpointry::PerkResultDTO>(R"({
        "result": {"id": 8, "title": "Free knife", "partner_image": {"id": "p8", "url": "https://img.example/p8"},
                   "partner_name": "Blades & Co", "scarcity_label": "limited", "instructions": "Show the code",
                   "terms_and_conditions": "One per user", "voucher_code": "not read"},
        "extra": {"perks_left": 2, "next_claim_period_date": 720000000, "max_perks_per_period": 3}})"));
    // The three numbers of the allowance all differ (2, 720000000 and 3), so a mix-up between
    // perksLeft and maxPerksPerPeriod would fail the comparison.
    EXPECT_EQ(response,
              (Entityset::PerkResponse{
                  .result = Entityset::Perk{.id = 8,
                                            .title = "Free knife",
                                            .partnerImage = Entityset::Image{.id = "p8",
                                                                             .url = url("https://img.example/p8"),
                                                                             .urlQuery = std::nullopt},
                                            .partnerName = "Blades & Co",
                                            .instructions = "Show the code",
                                            .termsAndConditions = "One per user",
                                            .scarcityLabel = ScarcityLabel("limited")},
                  .extra = {.perksLeft = 2, .nextClaimPeriodDate = date(720000000), .maxPerksPerPeriod = 3},
              }));
}

TEST(PerksResponseMapper, MapsPreviewsAndExpiriesInTheServersOrder) {
    // Ids run 2, 1 and expiries 300, 100, so sorting either list in ascending order would break
    // the expectations below. The second perk also has an empty image object and a label without a
    // predefined name.
    const auto response = PerksResponseMapper::toEntity(decode<Endpointry::PerksResultDTO>(R"({
        "result": [
            {"id": 2, "title": "B", "partner_image": {"id": "i2"}, "partner_name": "P2",
             "scarcity_label": "almost_gone", "available_on_free_trial": true},
            {"id": 1, "title": "A", "partner_image": {}, "partner_name": "P1",
             "scarcity_label": "never_seen_before", "available_on_free_trial": false}],
        "extra": {"perks_left": 1, "available_perks": 5, "max_perks_per_period": 4, "next_claim_period_date": 10,
                  "perk_expiries": [
                      {"expiry": 300, "count": 2, "reason": "subscription_end"},
                      {"expiry": 100, "count": 1, "reason": "a_reason_from_next_year"}]}})"));
    // Stops the test on a wrong size, because the elements are indexed right after.
    ASSERT_EQ(response.result.size(), 2u);
    // The image has an id but no url, and that alone is enough for an Image; the url stays at its
    // default.
    EXPECT_EQ(response.result[0], (Entityset::PerkPreview{.id = 2,
                                                          .title = "B",
                                                          .partnerImage = Entityset::Image{.id = "i2"},
                                                          .partnerName = "P2",
                                                          .scarcityLabel = ScarcityLabel("almost_gone"),
                                                          .availableOnFreeTrial = true}));
    EXPECT_EQ(response.result[1].id, 1);
    // An empty JSON object still gives an Image, one with all fields at their defaults.
    EXPECT_EQ(response.result[1].partnerImage, Entityset::Image{});
    // Labels and reasons the app has never used keep their text.
    EXPECT_EQ(response.result[1].scarcityLabel.rawValue(), "never_seen_before");
    EXPECT_FALSE(response.result[1].availableOnFreeTrial);

    using Expiry = PerksResponse::Extra::PerkExpiry;
    // Compares the whole extra, including the order of the expiries and the reason text that has
    // no predefined name.
    EXPECT_EQ(
        response.extra,
        (PerksResponse::Extra{
            .perksLeft = 1,
            .availablePerks = 5,
            .maxPerksPerPeriod = 4,
            .nextClaimPeriodDate = date(10),
            .perkExpiries = {Expiry{.expiry = date(300), .count = 2, .reason = Expiry::Reason("subscription_end")},
                             Expiry{
                                 .expiry = date(100), .count = 1, .reason = Expiry::Reason("a_reason_from_next_year")}},
        }));
}

TEST(PerksResponseMapper, NoPerksAndNoExpiriesGiveEmptyLists) {
    // The lists are present but empty, and a next claim date of 0 is an ordinary value to the
    // decoder.
    const auto response = PerksResponseMapper::toEntity(decode<Endpointry::PerksResultDTO>(R"({
        "result": [],
        "extra": {"perks_left": 0, "available_perks": 0, "max_perks_per_period": 0, "next_claim_period_date": 0,
                  "perk_expiries": []}})"));
    EXPECT_TRUE(response.result.empty());
    EXPECT_TRUE(response.extra.perkExpiries.empty());
}

TEST(ScarcityLabelMapper, EveryTextMapsToTheLabelWithThatText) {
    // Includes the empty text and a label with no predefined name, since neither may be refused or
    // replaced by a fallback.
    for (const std::string_view text : {"none", "limited", "almost_gone", "", "brand_new_label"}) {
        EXPECT_EQ(ScarcityLabelMapper::toEntity(Endpointry::ScarcityLabelDTO(std::string(text))),
                  ScarcityLabel(std::string(text)));
    }
    // The named DTO constant must carry the same text as the wire form, so code using the constant
    // and code using decoded text end up with equal labels.
    EXPECT_EQ(ScarcityLabelMapper::toEntity(Endpointry::ScarcityLabelDTO::almostGone).rawValue(), "almost_gone");
}

TEST(SearchIngredientSuggestionMapper, CopiesBothTextsAndEqualityNeedsBoth) {
    const auto suggestion = SearchIngredientSuggestionMapper::toEntity(
        decode<Endpointry::SearchIngredientSuggestionDTO>(R"({"ingredient": "leek", "suggestion_type": "seasonal"})"));
    // The first comparison matches both fields, and the next two each change just one. An equality
    // that skipped a field would call one of those pairs equal.
    EXPECT_EQ(suggestion, (SearchIngredientSuggestion{.ingredient = "leek", .suggestionType = "seasonal"}));
    EXPECT_NE(suggestion, (SearchIngredientSuggestion{.ingredient = "leek", .suggestionType = "popular"}));
    EXPECT_NE(suggestion, (SearchIngredientSuggestion{.ingredient = "leeks", .suggestionType = "seasonal"}));
}

} // namespace
