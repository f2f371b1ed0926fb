/*
 * Checks that a tip and its inbox form map to the same Tip entity, and how strictly each of the
 * two DTOs decodes. A shared JSON body without outer braces is wrapped once as a plain tip and
 * once with a type in front, so both payloads are known to carry the same data. The expected
 * author is produced by UserMapper from the same author JSON that is spliced into the tips. The
 * last test stays at the decoding level and calls no mapper.
 */
#include "Platform/Foundation/Coding/DecodingError.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/TipMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace TesselAppBase;

// Dereferenced unchecked, so the text has to be a URL that parses.
Foundation::URL url(std::string_view text) { return *Foundation::URL::fromString(text); }

// Exceptions from the decoder pass through unchanged, which the strictness checks at the end
// depend on.
template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(json));
}

// Used twice: spliced in as a tip's "user" value and decoded alone for the expected author. It
// therefore has to be a complete object that decodes as a UserDTO.
constexpr std::string_view authorJSON = R"({
    "id": 8, "href": "https://cook.example/users/8", "name": "Dee", "kitova_id": "dee",
    "draft_recipes_count": 1, "published_cooksnaps_count": 2, "published_tips_count": 3, "staff": false})";

// The body of a complete tip; sections in a telling order, one per combination of media.
std::string completeTipFields() {
    // Returns fields only, without the outer braces, so a caller can put further fields in front.
    // The section ids run 3, 1, 2, 4, which would expose any sorting by id.
    return std::string(R"("id": 61, "title": "Sharp knives", "published_at": 700000000,
        "cover_image": {"id": "c61", "url": "https://img.example/c61"},
        "sections": [
            {"id": 3, "description": "Hone first.", "media_type": "image",
             "image": {"id": "s3", "url": "https://img.example/s3"}},
            {"id": 1, "media_type": "video",
             "video": {"id": "v1", "url": "https://video.example/v1.mp4",
                       "thumbnail_url": "https://video.example/v1.jpg"}},
            {"id": 2, "description": "Both.", "image": {"id": "s2", "url": "https://img.example/s2"},
             "video": {"id": "v2", "url": "https://video.example/v2.mp4",
                       "thumbnail_url": "https://video.example/v2.jpg"}},
            {"id": 4, "description": "New kind.", "media_type": "gif"}],
        "user": )") +
           std::string(authorJSON);
}

// Because UserMapper computes this value, the tip tests show that a tip's user agrees with that
// mapper, not that the mapper is right. The static local decodes once, on first use.
const Entityset::User& author() {
    static const Entityset::User user = UserMapper::toEntity(decode<Endpointry::UserDTO>(authorJSON));
    return user;
}

using MediaType = Entityset::Tip::Section::MediaType;

TEST(TipMapper, MapsACompleteTipAndItsSectionsInOrder) {
    // The second section has no description in the JSON and is expected to have "", while absent
    // media stay nullopt. The date is built from the same 700000000 as the payload, so the number
    // has to be read as seconds since the reference date; reading it from another epoch would fail
    // the comparison.
    const Entityset::Tip expected{
        .id = 61,
        .title = "Sharp knives",
        .sections =
            {
                {.id = 3,
                 .description = "Hone first.",
                 .media = MediaType("image"),
                 .image = Entityset::Image{.id = "s3", .url = url("https://img.example/s3")}},
                {.id = 1,
                 .description = "",
                 .media = MediaType("video"),
                 .video = Entityset::Video{.id = "v1",
                                           .url = url("https://video.example/v1.mp4"),
                                           .thumbnailUrl = url("https://video.example/v1.jpg")}},
                // No media type, yet both media are kept: the type does not pick one.
                {.id = 2,
                 .description = "Both.",
                 .media = std::nullopt,
                 .image = Entityset::Image{.id = "s2", .url = url("https://img.example/s2")},
                 .video = Entityset::Video{.id = "v2",
                                           .url = url("https://video.example/v2.mp4"),
                                           .thumbnailUrl = url("https://video.example/v2.jpg")}},
                // A media type the app does not know reaches the model as the same text.
                {.id = 4, .description = "New kind.", .media = MediaType("gif")},
            },
        .user = author(),
        .publishedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(700000000),
        .coverImage = Entityset::Image{.id = "c61", .url = url("https://img.example/c61")},
    };
    // The braces are added here because the shared body leaves them out.
    EXPECT_EQ(TipMapper::toEntity(decode<Endpointry::TipDTO>("{" + completeTipFields() + "}")), expected);

    // The inbox payload of the same tip gives the same model.
    EXPECT_EQ(
        TipMapper::toEntity(decode<Endpointry::InboxItemTipDTO>(R"({"type": "tip", )" + completeTipFields() + "}")),
        expected);
}

TEST(TipMapper, AMinimalTipHasTheEmptyTitleNoSectionsAndNoOptionals) {
    const Entityset::Tip expected{.id = 62,
                                  .title = "",
                                  .sections = {},
                                  .user = author(),
                                  .publishedAt = std::nullopt,
                                  .coverImage = std::nullopt};
    // There is no "type" field, yet the same text is decoded as an inbox tip too, so the inbox DTO
    // accepts a payload without one.
    const std::string json = R"({"id": 62, "sections": [], "user": )" + std::string(authorJSON) + "}";
    EXPECT_EQ(TipMapper::toEntity(decode<Endpointry::TipDTO>(json)), expected);
    // The author is present in this JSON, which the inbox DTO insists on even for an otherwise
    // minimal tip.
    EXPECT_EQ(TipMapper::toEntity(decode<Endpointry::InboxItemTipDTO>(json)), expected);
}

TEST(TipDTO, DecodesLenientlyOnlyWhereALinkTargetLeavesDataOut) {
    // A link target carries only its identifier, title and cover.
    const auto target = decode<Endpointry::TipDTO>(R"({"id": 63, "title": "Stock"})");
    // Missing sections decode to an empty list instead of raising an error.
    EXPECT_TRUE(target.sections.empty());
    // A missing user becomes a default-constructed DTO, not an absent optional, so code that reads
    // a link target's user gets placeholder values and no sign that the author was left out.
    EXPECT_EQ(target.user, Endpointry::UserDTO());

    // What is present is still decoded strictly, and an inbox tip needs its author.
    EXPECT_THROW(decode<Endpointry::TipDTO>(R"({"id": 63, "sections": [{"id": "one"}]})"), Foundation::DecodingError);
    // Sections are supplied, and the minimal tip test already decodes an inbox tip without a type,
    // so the missing user is what makes this throw. The plain TipDTO above accepts the same gap.
    EXPECT_THROW(decode<Endpointry::InboxItemTipDTO>(R"({"id": 63, "sections": []})"), Foundation::DecodingError);
}

} // namespace
