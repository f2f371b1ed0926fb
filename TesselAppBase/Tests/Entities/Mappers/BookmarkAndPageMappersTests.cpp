/*
 * Checks the mappers for bookmarks, tips, inbox items and recipes with cooksnaps, and for the
 * pages that hold them. JSON builders supply transfer objects with just the keys a test needs, and
 * the page tests compare each mapped entry with what the single-item mapper gives for the same
 * input. Across them run the same rules: order and duplicates are kept, counts are copied and not
 * derived, and an absent list differs from an empty one.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/BookmarkMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CooksnapPreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/InboxItemMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ModerationMessageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedBookmarksMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedInboxItemsMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedTipsMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PopularSearchRecipeWithCooksnapsMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeWithCooksnapsMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/TipMapper.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace TesselAppBase;
using MapError = ModerationMessageMapper::ModerationMessageMapError;

// Throws when a required key is missing, which the bookmark test uses to show that a recipe is
// needed.
template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(std::string(json)));
}

// Matches how the decoder reads numeric dates here: "visited_at": 900 in the JSON equals
// date(900).
Foundation::Date date(double seconds) { return Foundation::Date::fromTimeIntervalSinceReferenceDate(seconds); }

// Shared by the recipe, tip and inbox builders, so a key that becomes required for a user has to
// be added here for all of them.
constexpr std::string_view userJSON = R"({"id": 4, "href": "https://cook.example/users/4", "kitova_id": "dee",
    "draft_recipes_count": 0, "published_cooksnaps_count": 0, "published_tips_count": 0, "staff": false})";

std::string recipeJSON(int id) {
    return R"({"id": )" + std::to_string(id) + R"(, "title": "Flan", "created_at": 1, "updated_at": 2,
        "edited_at": 3, "href": "https://cook.example/recipes/31", "ingredients": [], "steps": [], "mentions": [],
        "cooksnaps_count": 0, "comments_count": 0, "hall_of_fame": false, "search_category_keywords": [],
        "recipe_categories": [], "user": )" + std::string(userJSON) + "}";
}

// Says it has three replies but has no "replies" key, so the mapped comment must come out without
// a reply list whatever its count says.
std::string commentJSON(int id) {
    return R"({"id": )" + std::to_string(id) + R"(, "body": "Nice", "created_at": 1, "replies_count": 3,
        "total_replies_count": 3, "cursor": "", "root": true,
        "user": {"id": 4, "href": "https://cook.example/users/4", "kitova_id": "di", "recipe_count": 0,
                 "draft_recipes_count": 0, "published_cooksnaps_count": 0, "published_tips_count": 0,
                 "follower_count": 0, "followee_count": 0, "staff": false},
        "commentable": {"id": 1, "model": "Recipe", "user": {"id": 2, "kitova_id": "x", "recipe_count": 0}},
        "attachments": [], "mentions": []})";
}

// A saved recipe; `tail` adds keys after the required ones.
std::string bookmarkJSON(int id, std::string_view tail = "") {
    // The recipe id is ten times the bookmark id, so bookmark 3 holds recipe 30 and a mix-up of
    // the two ids is noticed. The tail goes in right before the closing brace and must begin with
    // a comma.
    return R"({"id": )" + std::to_string(id) + R"(, "recipe": )" + recipeJSON(id * 10) + std::string(tail) + "}";
}

// The two links differ in both address and page number, so swapping them would not go unnoticed.
constexpr std::string_view nextLinks =
    R"({"prev": {"href": "https://api.example/p?page=1", "page": 1},
        "next": {"href": "https://api.example/p?page=3", "page": 3}})";

// The entity form of nextLinks, which has to be changed together with it. It is built on the first
// call and lives until the program ends, so the returned reference stays valid.
const Entityset::OffsetLinks& mappedNextLinks() {
    static const Entityset::OffsetLinks links{
        .prev = Entityset::OffsetLink{.href = *Foundation::URL::fromString("https://api.example/p?page=1"),
                                      .pageLink = 1},
        .next = Entityset::OffsetLink{.href = *Foundation::URL::fromString("https://api.example/p?page=3"),
                                      .pageLink = 3}};
    return links;
}

TEST(BookmarkMapper, TheSingleBookmarkHasNoCommentListAndThePageEntryAlwaysHasOne) {
    const auto bare = decode<Endpointry::BookmarkDTO>(bookmarkJSON(3));
    const auto mapped = BookmarkMapper::toEntity(bare);
    // The expected bookmark sets only the id and the recipe, so this comparison also requires the
    // other fields to keep their defaults.
    EXPECT_EQ(mapped, (Entityset::Bookmark{.id = 3, .recipe = RecipeMapper::toEntity(bare.recipe)}));
    EXPECT_FALSE(mapped.visitedAt);
    EXPECT_FALSE(mapped.cooksnapComments);

    const auto none = BookmarkMapper::toEntity(
        decode<Endpointry::BookmarkWithCooksnapCommentDTO>(bookmarkJSON(3, R"(, "cooksnap_comments": [])")));
    // The page entry type gives a list even when it is empty, whereas the single bookmark above
    // has none. Code that reads the entity can tell the two apart.
    ASSERT_TRUE(none.cooksnapComments);
    EXPECT_TRUE(none.cooksnapComments->empty());
    EXPECT_EQ(none.recipe, mapped.recipe);

    // Comment 2 comes before comment 1, so sorting by id would change the result.
    const auto full = decode<Endpointry::BookmarkWithCooksnapCommentDTO>(bookmarkJSON(
        5, R"(, "visited_at": 900, "cooksnap_comments": [)" + commentJSON(2) + ", " + commentJSON(1) + "]"));
    const auto mappedFull = BookmarkMapper::toEntity(full);
    EXPECT_EQ(mappedFull.visitedAt, date(900));
    // Comments keep their order and come without replies.
    EXPECT_EQ(mappedFull.cooksnapComments,
              (std::vector{CommentMapper::toEntity(full.cooksnapComments[0]),
                           CommentMapper::toEntity(full.cooksnapComments[1])}));
    EXPECT_EQ((*mappedFull.cooksnapComments)[0].id, 2);
    EXPECT_FALSE((*mappedFull.cooksnapComments)[0].replies);

    // The recipe is required: a bookmark without one does not decode.
    EXPECT_THROW(decode<Endpointry::BookmarkDTO>(R"({"id": 3})"), Foundation::DecodingError);
}

TEST(PagedBookmarksMapper, KeepsTheServersOrderAndDropsTheTranslations) {
    // Ids 9, 2, 5 are neither rising nor falling, so a sort in either direction would show. The
    // translated ids 90 and 50 are those of the first and last recipe, built as id times ten.
    const auto page = decode<Endpointry::BookmarkWithCooksnapCommentsResultDTO>(
        "{\"result\": [" + bookmarkJSON(9, R"(, "cooksnap_comments": [])") + ", " +
        bookmarkJSON(2, R"(, "cooksnap_comments": [])") + ", " + bookmarkJSON(5, R"(, "cooksnap_comments": [])") +
        R"(], "extra": {"total_count": 41, "translated_recipe_ids": [90, 50], "links": )" + std::string(nextLinks) +
        "}}");
    const auto mapped = PagedBookmarksMapper::toEntity(page);
    ASSERT_EQ(mapped.values.size(), 3u);
    // Comparing with the single-entry mapper ties the page to the same rules, without repeating
    // every field here.
    for (std::size_t index = 0; index < 3; ++index)
        EXPECT_EQ(mapped.values[index], BookmarkMapper::toEntity(page.result[index])) << index;
    EXPECT_EQ(mapped.values[0].id, 9);
    EXPECT_EQ(mapped.values[2].id, 5);
    // The total of 41 comes from the server and has nothing to do with the three entries on this
    // page.
    EXPECT_EQ(mapped.extra, (Entityset::PagableByOffsetExtra{.totalCount = 41, .links = mappedNextLinks()}));
}

TEST(PagedTipsMapper, MapsTipsInOrderAndAnEmptyPageStillHasItsExtraAndLinks) {
    // Only the id varies, and the tips below use 8 and then 1, so a changed order is visible.
    const auto tipJSON = [](int id) {
        return R"({"id": )" + std::to_string(id) + R"(, "title": "T", "sections": [], "user": )" +
               std::string(userJSON) + "}";
    };
    const auto page = decode<Endpointry::TipsResultDTO>("{\"result\": [" + tipJSON(8) + ", " + tipJSON(1) +
                                                        R"(], "extra": {"total_count": 12, "links": )" +
                                                        std::string(nextLinks) + "}}");
    const auto mapped = PagedTipsMapper::toEntity(page);
    EXPECT_EQ(mapped.values,
              (std::vector{TipMapper::toEntity(page.result[0]), TipMapper::toEntity(page.result[1])}));
    EXPECT_EQ(mapped.extra, (Entityset::PagableByOffsetExtra{.totalCount = 12, .links = mappedNextLinks()}));

    // An empty page is still a full answer: the extra is present with a total of 0, and an empty
    // links object maps to links with neither a previous nor a next page.
    const auto empty = PagedTipsMapper::toEntity(
        decode<Endpointry::TipsResultDTO>(R"({"result": [], "extra": {"total_count": 0, "links": {}}})"));
    EXPECT_TRUE(empty.values.empty());
    ASSERT_TRUE(empty.extra);
    EXPECT_EQ(empty.extra->totalCount, 0);
    EXPECT_EQ(empty.extra->links, Entityset::OffsetLinks{});
}

// Builds an inbox item whose only variable part, apart from its ids, is whether the message has a
// user. Without one the item still forms a valid transfer object, and it is the mapper that
// refuses it. Item and message get different ids and dates, 3 and 30 or 100 and 5, so they cannot
// be confused.
Endpointry::InboxItemDTO moderationItem(std::int64_t id, bool withUser) {
    Endpointry::InboxItemDTO dto;
    dto.id = id;
    dto.targetType = Endpointry::InboxItemDTO::TargetType::moderationMessage;
    dto.target = Endpointry::InboxItemModerationMessageDTO{
        .id = id * 10,
        .leading = "Moderators",
        .body = "Please add a photo.",
        .createdAt = date(5),
        .user = withUser ? std::optional(decode<Endpointry::UserDTO>(userJSON)) : std::nullopt};
    dto.createdAt = date(100);
    return dto;
}

// The extra is the same for any list of items, so the total stays at 30 however many are passed
// in.
Endpointry::InboxItemsResultDTO inboxPage(std::vector<Endpointry::InboxItemDTO> items) {
    Endpointry::InboxItemsResultDTO page;
    page.result = std::move(items);
    page.extra = decode<Endpointry::OffsetPaginationExtraDTO>(R"({"total_count": 30, "links": )" +
                                                               std::string(nextLinks) + "}");
    return page;
}

TEST(PagedInboxItemsMapper, MapsEveryItemInOrderWhenAllModerationMessagesHaveUsers) {
    // Every message has a user, so nothing throws, and the order 3, 1, 2 would not survive
    // sorting.
    const auto page = inboxPage({moderationItem(3, true), moderationItem(1, true), moderationItem(2, true)});
    const auto mapped = PagedInboxItemsMapper::toEntity(page);
    ASSERT_EQ(mapped.values.size(), 3u);
    for (std::size_t index = 0; index < 3; ++index)
        EXPECT_EQ(mapped.values[index], InboxItemMapper::toEntity(page.result[index])) << index;
    EXPECT_EQ(mapped.values[0].id, 3);
    EXPECT_EQ(mapped.extra, (Entityset::PagableByOffsetExtra{.totalCount = 30, .links = mappedNextLinks()}));
}

TEST(PagedInboxItemsMapper, OneUnmappableItemFailsTheWholePageWithTheItemsError) {
    // The failing item is the last: every earlier one would map.
    const auto page = inboxPage({moderationItem(3, true), moderationItem(1, true), moderationItem(2, false)});
    // Without this flag the test would also pass if the page mapped without throwing, since the
    // check on the error sits inside the handler.
    bool caught = false;
    try {
        (void)PagedInboxItemsMapper::toEntity(page);
    } catch (const MapError& error) {
        // The error is caught by hand so that its value can be compared. An exception of another
        // type is not caught here and fails the test.
        caught = true;
        EXPECT_EQ(error, MapError::invalidUser);
    }
    EXPECT_TRUE(caught);
}

// The user id is the preview id plus 100, and the date comes from the id too, so preview 1 has
// user 101 and date 1.
Endpointry::CooksnapPreviewDTO preview(std::int64_t id) {
    return Endpointry::CooksnapPreviewDTO{.id = id, .createdAt = date(static_cast<double>(id)),
                                          .user = {.id = id + 100, .kitovaId = "u"}};
}

TEST(PopularSearchRecipeWithCooksnapsMapper, MapsEveryPreviewOnceInOrder) {
    // A repeated preview stays repeated: nothing is de-duplicated or sorted.
    const auto dto = decode<Endpointry::PopularSearchRecipeWithCooksnapsDTO>(R"({"id": 44, "cooksnaps": [
        {"id": 7, "created_at": 7, "user": {"id": 1, "kitova_id": "a", "recipe_count": 0}, "attachments": []},
        {"id": 2, "created_at": 2, "user": {"id": 2, "kitova_id": "b", "recipe_count": 0}, "attachments": []},
        {"id": 7, "created_at": 7, "user": {"id": 1, "kitova_id": "a", "recipe_count": 0}, "attachments": []}]})");
    const auto mapped = PopularSearchRecipeWithCooksnapsMapper::toEntity(dto);
    // The third preview equals the first, so the expected list has three entries for two distinct
    // ids. Merging them would leave two and fail.
    EXPECT_EQ(mapped, (Entityset::PopularSearchRecipeWithCooksnaps{
                          .id = 44,
                          .cooksnaps = {CooksnapPreviewMapper::toEntity(dto.cooksnaps[0]),
                                        CooksnapPreviewMapper::toEntity(dto.cooksnaps[1]),
                                        CooksnapPreviewMapper::toEntity(dto.cooksnaps[2])}}));
    // With no previews set, the result is an empty list and not an error.
    EXPECT_TRUE(PopularSearchRecipeWithCooksnapsMapper::toEntity({.id = 1}).cooksnaps.empty());
}

// The count and the list contradict each other both ways: one preview with a count of 0, then no
// previews with a count of 250. A count taken from the list would give 1 and 0.
TEST(RecipeWithCooksnapsMapper, CopiesTheCountIndependentlyOfThePreviews) {
    const Endpointry::InboxItemRecipeWithCooksnapsDTO dto{
        .id = 5, .cooksnaps = {preview(1)}, .cooksnapsCount = 0, .user = decode<Endpointry::UserDTO>(userJSON)};
    const auto mapped = RecipeWithCooksnapsMapper::toEntity(dto);
    EXPECT_EQ(mapped.cooksnaps.size(), 1u);
    EXPECT_EQ(mapped.cooksnapsCount, 0);
    auto many = dto;
    many.cooksnaps.clear();
    many.cooksnapsCount = 250;
    EXPECT_EQ(RecipeWithCooksnapsMapper::toEntity(many).cooksnapsCount, 250);
}

} // namespace
