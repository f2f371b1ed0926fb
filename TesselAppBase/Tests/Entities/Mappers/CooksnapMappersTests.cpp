/*
 * Builds cooksnap transfer objects in memory, without JSON, and checks what the full and the
 * preview mapper make of them. The helpers return fresh values, so a test may alter its copy
 * without affecting another. Authors are compared with the output of the user mappers for the same
 * input, so these tests follow those mappers instead of repeating their results. Attachment ids
 * run 2 then 1, which would expose a mapper that sorts them.
 */
#include "TesselAppBase/Main/Entities/Mappers/CooksnapMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CooksnapPreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedUserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

#include <gtest/gtest.h>

namespace {

using namespace TesselAppBase;

Endpointry::ImageDTO image(std::string id) {
    // The id is copied, not moved, because the next initializer still reads it to form the
    // address.
    return Endpointry::ImageDTO{.id = id, .url = Foundation::URL::fromString("https://img.example/" + id)};
}

Endpointry::UserThumbnailDTO author() {
    return Endpointry::UserThumbnailDTO{.id = 3,
                                        .name = "Cy",
                                        .kitovaId = "cy",
                                        .image = image("cy"),
                                        .href = Foundation::URL::fromString("https://cook.example/users/3"),
                                        .recipeCount = 4};
}

// Baseline for the full mapper: a body is present, the edit date is absent, and the recipe's
// author has just an id and a kitovaId. Both attachments refer back to cooksnap 10 through
// commentId.
Endpointry::CooksnapDTO cooksnap() {
    return Endpointry::CooksnapDTO{
        .id = 10,
        .body = "Made it!",
        .createdAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(1000),
        .editedAt = std::nullopt,
        .user = author(),
        .attachments = {{.id = 2, .commentId = 10, .image = image("b")}, {.id = 1, .commentId = 10, .image = image("a")}},
        .recipe = {.id = 7, .title = "Soup", .user = Endpointry::UserThumbnailDTO{.id = 8, .kitovaId = "ed"}},
    };
}

TEST(CooksnapMapper, MapsEveryFieldInOrder) {
    const auto mapped = CooksnapMapper::toEntity(cooksnap());
    EXPECT_EQ(mapped.id, 10);
    EXPECT_EQ(mapped.body, "Made it!");
    EXPECT_EQ(mapped.user, UserThumbnailMapper::toEntity(author()));
    EXPECT_EQ(mapped.createdAt, Foundation::Date::fromTimeIntervalSinceReferenceDate(1000));
    EXPECT_FALSE(mapped.editedAt);
    // A fatal assertion, so that a wrong size ends the test before the indexing below reads past
    // the end.
    ASSERT_EQ(mapped.attachments.size(), 2u);
    EXPECT_EQ(mapped.attachments[0].id, 2);
    EXPECT_EQ(mapped.attachments[1].image.id, "a");
    EXPECT_EQ(mapped.recipe.id, 7);
    EXPECT_EQ(mapped.recipe.title, "Soup");
    EXPECT_EQ(mapped.recipe.user.kitovaId, "ed");
}

// Starts from the baseline and turns three things around: no body, no attachments, and an edit
// date. The missing body becomes empty text, whereas the edit date stays optional and passes
// through.
TEST(CooksnapMapper, DefaultsOnlyTheBodyAndMapsAResultAlike) {
    auto dto = cooksnap();
    dto.body.reset();
    dto.attachments.clear();
    dto.editedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(2000);
    const auto mapped = CooksnapMapper::toEntity(dto);
    EXPECT_EQ(mapped.body, "");
    EXPECT_TRUE(mapped.attachments.empty());
    EXPECT_EQ(mapped.editedAt, Foundation::Date::fromTimeIntervalSinceReferenceDate(2000));
    EXPECT_EQ(CooksnapMapper::toEntity(Endpointry::CooksnapResultDTO{.result = dto}), mapped);
    // The inbox form is built from the same cooksnap and given a type as well. Equality with the
    // earlier result shows that the type leaves no trace in the entity.
    Endpointry::InboxItemCooksnapDTO inbox{dto};
    inbox.type = "cooksnap";
    EXPECT_EQ(CooksnapMapper::toEntity(inbox), mapped);
}

TEST(CooksnapPreviewMapper, TheAuthorIsAFeedUser) {
    Endpointry::CooksnapPreviewDTO dto{
        .id = 10,
        .body = std::nullopt,
        .createdAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(1000),
        .user = author(),
        .attachments = {{.id = 2, .commentId = 10, .image = image("b")}, {.id = 1, .commentId = 10, .image = image("a")}},
    };
    const auto preview = CooksnapPreviewMapper::toEntity(dto);
    EXPECT_EQ(preview.id, 10);
    EXPECT_EQ(preview.body, "");
    EXPECT_EQ(preview.createdAt, dto.createdAt);
    // The full mapper's author is checked against UserThumbnailMapper, but the preview's against
    // FeedUserMapper, although both start from the same thumbnail.
    EXPECT_EQ(preview.user, FeedUserMapper::toEntity(author()));
    ASSERT_EQ(preview.attachments.size(), 2u);
    EXPECT_EQ(preview.attachments[0].id, 2);
    EXPECT_EQ(preview.attachments[1].id, 1);
    // The same attachments read as a full cooksnap's.
    EXPECT_EQ(preview.attachments, CooksnapMapper::toEntity(cooksnap()).attachments);
}

} // namespace
