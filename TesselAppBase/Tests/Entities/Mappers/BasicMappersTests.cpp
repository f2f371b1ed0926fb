/*
 * Checks the error type the mappers use and a group of small mappers that copy decoded fields into
 * entities. The error tests look at how a message survives copying and how it is put together. The
 * mapper tests decode JSON, map the result and compare whole entities; for videos they also show
 * that bad input is refused while decoding, before a mapper runs.
 */
#include "Outside/Endpointry/DTOs/MentionDTO.hpp"
#include "Outside/Endpointry/DTOs/VideoDTO.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/DTOMapperError.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/MentionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/OriginMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeCategoryMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/SearchCategoryKeywordMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/VideoMapper.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace TesselAppBase;

// Dereferences the parse result without a check, so the text must be a valid address.
Foundation::URL url(std::string_view text) { return *Foundation::URL::fromString(text); }

// Lets the decoder's exception through, which the video test relies on for its two refused inputs.
template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(std::string(json)));
}

TEST(DTOMapperError, KeepsItsMessageThroughACopyAsAnyError) {
    const DTOMapperError error("toEntity(from:) requires X");
    // The cast leaves makeAnyError with only the base type to go by. The copy must still be a full
    // DTOMapperError; if it were cut down to its base, the dynamic_cast below would give null.
    Base::AnyError carried = Base::makeAnyError(static_cast<const Base::Error&>(error));
    const auto* recovered = dynamic_cast<const DTOMapperError*>(carried.get());
    // Ends the test on null, since the next lines dereference the pointer.
    ASSERT_NE(recovered, nullptr);
    EXPECT_EQ(recovered->errorDescription(), std::optional<std::string>("toEntity(from:) requires X"));
    EXPECT_EQ(recovered->debugDescription(), "DTOMapperError: toEntity(from:) requires X");
}

TEST(DTOMapperError, EachMessageIsItsOperationNameFollowedByATailThatStartsWithASpace) {
    // Operation and tail are kept apart so that the joining space is visible: it belongs to the
    // tail, and without it the name would run into "requires".
    struct Case {
        std::string_view message;
        std::string_view operation;
        std::string_view tail;
    };
    const Case cases[] = {
        {DTOMapperError::invalidFeedItemTypeMessage, "toEntity(from:data:)",
         " requires FeedItemDTO to contain valid feedItemType."},
        {DTOMapperError::invalidFeedCommentClickActionMessage, "toEntity(from:with:)",
         " requires FeedCommentDTO to contain valid clickAction"},
        {DTOMapperError::invalidReactionCountMessage, "toEntity(from:)",
         " requires ReactionCountDTO to contain valid emoji and reactableType"},
        {DTOMapperError::invalidReactionMessage, "toEntity(from:)",
         " requires ReactionDTO to contain valid reactableType"},
    };
    // Just one of the four messages, the one about feedItemType, ends in a full stop. Counting
    // them pins that difference, so adding or removing a stop elsewhere fails the test.
    int fullStops = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(c.message, std::string(c.operation) + std::string(c.tail));
        if (c.message.ends_with('.')) ++fullStops;
        EXPECT_EQ(DTOMapperError(c.message).errorDescription(), std::optional<std::string>(c.message));
    }
    EXPECT_EQ(fullStops, 1);
}

TEST(ImageMapper, CopiesIdentifierAndURLAndNeverSetsAQuery) {
    const auto dto = decode<Endpointry::ImageDTO>(R"({"id":"img-7","url":"https://img.example/r/7"})");
    // The whole entity is compared, so a query filled in from the address would fail here.
    EXPECT_EQ(ImageMapper::toEntity(dto),
              (Entityset::Image{.id = "img-7", .url = url("https://img.example/r/7"), .urlQuery = std::nullopt}));
}

TEST(BasicMappers, MapDecodedTransferObjectsFieldForField) {
    EXPECT_EQ(MentionMapper::toEntity(decode<Endpointry::MentionDTO>(R"({"id":42,"kitova_id":"cook_42"})")),
              (Entityset::Mention{.id = 42, .kitovaId = "cook_42"}));
    // The input also has a country, but the expected origin is made of the external id and the
    // name only.
    EXPECT_EQ(OriginMapper::toEntity(
                  decode<Endpointry::GeolocationDTO>(R"({"external_id":"place-9","name":"Lyon","country":"FR"})")),
              (Entityset::Origin{.externalId = "place-9", .name = "Lyon"}));
    EXPECT_EQ(RecipeCategoryMapper::toEntity(decode<Endpointry::RecipeCategoryDTO>(R"({"id":3,"name":"Soups"})")),
              (Entityset::RecipeCategory{.id = 3, .name = "Soups"}));
    // The negative id passes through as it is, so the mapper does no range check.
    EXPECT_EQ(SearchCategoryKeywordMapper::toEntity(
                  decode<Endpointry::SearchCategoryKeywordDTO>(R"({"id":-1,"name":"vegan"})")),
              (Entityset::SearchCategoryKeyword{.id = -1, .name = "vegan"}));
}

TEST(VideoMapper, KeepsBothAddressesAndTheDTORequiresThem) {
    const auto dto = decode<Endpointry::VideoDTO>(
        R"({"id":"v1","url":"https://media.example/v1.mp4","thumbnail_url":"https://media.example/v1.jpg"})");
    EXPECT_EQ(VideoMapper::toEntity(dto), (Entityset::Video{.id = "v1",
                                                            .url = url("https://media.example/v1.mp4"),
                                                            .thumbnailUrl = url("https://media.example/v1.jpg")}));
    // A missing thumbnail address and, below, an unparsable main address both fail in the decoder.
    // The mapper can therefore count on having two parsed addresses.
    EXPECT_THROW(decode<Endpointry::VideoDTO>(R"({"id":"v1","url":"https://media.example/v1.mp4"})"),
                 Foundation::DecodingError);
    EXPECT_THROW(decode<Endpointry::VideoDTO>(R"({"id":"v1","url":"not a url","thumbnail_url":"https://a.b/c"})"),
                 Foundation::DecodingError);
    // Lists and optionals of it decode too, though it has no empty value.
    const auto list = decode<std::vector<Endpointry::VideoDTO>>(
        R"([{"id":"a","url":"https://m.example/a","thumbnail_url":"https://m.example/a.jpg"},
            {"id":"b","url":"https://m.example/b","thumbnail_url":"https://m.example/b.jpg"}])");
    // Guards the access to the second element. Checking that one shows that decoding went on past
    // the first entry.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].id, "b");
}

} // namespace
