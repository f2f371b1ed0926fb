/*
 * Builds claimed perk records by hand and compares the mapped entities with expected values. One
 * case covers a single perk with its nested image and label, the other the list response, which
 * holds perk previews instead of full perks.
 */
#include "TesselAppBase/Main/Entities/Mappers/ClaimedPerkMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ClaimedPerksResponseMapper.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using TesselAppBase::ClaimedPerkMapper;
using TesselAppBase::ClaimedPerksResponseMapper;

TEST(ClaimedPerkMapper, CopiesEveryFieldAndMapsTheImageAndTheLabel) {
    // The two flags are set to true and the label is a made-up text, so a dropped flag or a label
    // replaced by a fallback makes the comparison fail.
    const Endpointry::ClaimedPerkDTO dto{
        .id = 31,
        .title = "Free coffee",
        .partnerImage = {.id = "img-9", .url = Foundation::URL::fromString("https://img.example/9")},
        .partnerName = "Bean Co",
        .expired = true,
        .instructions = "Show at the till",
        .termsAndConditions = "One per member",
        .voucherCode = "BEAN-31",
        .redemptionLink = *Foundation::URL::fromString("https://bean.example/redeem?c=31"),
        .scarcityLabel = Endpointry::ScarcityLabelDTO(std::string("a_label_the_app_never_saw")),
        .availableOnFreeTrial = true,
    };

    Entityset::Image image;
    image.id = "img-9";
    image.url = Foundation::URL::fromString("https://img.example/9");
    const Entityset::ClaimedPerk expected{
        .id = 31,
        .title = "Free coffee",
        .partnerImage = image,
        .partnerName = "Bean Co",
        .expired = true,
        .instructions = "Show at the till",
        .termsAndConditions = "One per member",
        .voucherCode = "BEAN-31",
        .redemptionLink = *Foundation::URL::fromString("https://bean.example/redeem?c=31"),
        .scarcityLabel = Entityset::ScarcityLabel("a_label_the_app_never_saw"),
        .availableOnFreeTrial = true,
    };
    // Compares the whole entity at once, so a single wrong field fails the case.
    EXPECT_EQ(ClaimedPerkMapper::toEntity(dto), expected);
}

TEST(ClaimedPerksResponseMapper, KeepsTheServerOrderAndAnEmptyList) {
    EXPECT_TRUE(ClaimedPerksResponseMapper::toEntity({}).result.empty());

    Endpointry::ClaimedPerksResultDTO dto;
    // Ids 5, 2, 9 are in neither rising nor falling order, so sorting would show. Each title is
    // the id as text, which lets the last check identify item 9 by its title.
    for (std::int64_t id : {5, 2, 9}) dto.result.push_back(Endpointry::PerkPreviewDTO{.id = id, .title = std::to_string(id)});
    const auto response = ClaimedPerksResponseMapper::toEntity(dto);
    ASSERT_EQ(response.result.size(), 3u);
    EXPECT_EQ(response.result[0].id, 5);
    EXPECT_EQ(response.result[1].id, 2);
    EXPECT_EQ(response.result[2].title, "9");
}

} // namespace
