/*
 * Checks the conversion of inbox items from their API form into the app's model, above all the
 * choice of an item's target from its target type and the kind of payload it carries. Fixture
 * functions build the payloads, item() wraps one into an otherwise minimal item, and targetOf()
 * maps it and returns just the target. Several tests walk the same targetTable under different
 * conditions: every payload kind, a message without user, no payload. The remaining tests compare
 * whole models with the results of the more specific mappers, or start from JSON to cover decoding
 * as well.
 */
#include "Outside/Endpointry/DTOs/InboxItemsResultDTO.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CooksnapMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CooksnapPreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/InboxItemMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ModerationMessageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeLinkMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeWithCooksnapsMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/TipMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace TesselAppBase;
using Endpointry::InboxItemDTO;
using Endpointry::InboxItemPolymorphicDTO;
using Target = Entityset::InboxItem::Target;
using TargetType = InboxItemDTO::TargetType;
using TargetTypeCase = InboxItemDTO::TargetType::Case;
using MapError = ModerationMessageMapper::ModerationMessageMapError;

// The caller names T, as it cannot be deduced from the text. Decoding errors are not caught here,
// because some tests expect them.
template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(std::string(json)));
}

// Counts from Foundation's reference date, not from the Unix epoch. The tests only compare such
// dates for equality, so small numbers are enough.
Foundation::Date date(double seconds) { return Foundation::Date::fromTimeIntervalSinceReferenceDate(seconds); }

// Decoded by user() and also pasted as a value into larger JSON texts, so it must remain one
// complete object.
constexpr std::string_view userJSON = R"({"id": 4, "href": "https://cook.example/users/4", "kitova_id": "dee",
    "draft_recipes_count": 0, "published_cooksnaps_count": 0, "published_tips_count": 0, "staff": false})";

// The nested author has the same values as userJSON.
constexpr std::string_view recipeJSON = R"({"id": 31, "title": "Flan", "created_at": 1, "updated_at": 2,
    "edited_at": 3, "href": "https://cook.example/recipes/31", "ingredients": [], "steps": [], "mentions": [],
    "cooksnaps_count": 0, "comments_count": 0, "hall_of_fame": false, "search_category_keywords": [],
    "recipe_categories": [], "user": {"id": 4, "href": "https://cook.example/users/4", "kitova_id": "dee",
    "draft_recipes_count": 0, "published_cooksnaps_count": 0, "published_tips_count": 0, "staff": false}})";

Endpointry::UserDTO user() { return decode<Endpointry::UserDTO>(userJSON); }

// Without a user the message cannot be converted and its mapper throws MapError::invalidUser. All
// other fields stay equal, so the flag isolates that one condition.
Endpointry::InboxItemModerationMessageDTO moderation(bool withUser) {
    return Endpointry::InboxItemModerationMessageDTO{
        .id = 70, .leading = "Moderators", .body = "Please add a photo.", .createdAt = date(5),
        .user = withUser ? std::optional(user()) : std::nullopt};
}

// The "replies" key is present with an empty list, which makes the optional replies of the decoded
// comment present but empty; a later test depends on this.
Endpointry::InboxItemCommentDTO comment() {
    return decode<Endpointry::InboxItemCommentDTO>(
        R"({"type": "comment", "id": 12, "body": "Lovely", "created_at": 1, "replies_count": 0,
            "total_replies_count": 0, "cursor": "", "root": true, "user": {"id": 4,
            "href": "https://cook.example/users/4", "kitova_id": "di", "recipe_count": 0, "draft_recipes_count": 0,
            "published_cooksnaps_count": 0, "published_tips_count": 0, "follower_count": 0, "followee_count": 0,
            "staff": false},
            "commentable": {"id": 1, "model": "Recipe", "user": {"id": 2, "kitova_id": "x", "recipe_count": 0}},
            "attachments": [], "mentions": [], "replies": []})");
}

// Filled in directly instead of decoded, so it does not depend on the JSON form, which has its own
// test further down.
Endpointry::InboxItemCooksnapDTO cooksnap() {
    Endpointry::InboxItemCooksnapDTO dto;
    dto.id = 10;
    dto.body = "Made it!";
    dto.createdAt = date(1000);
    dto.user = Endpointry::UserThumbnailDTO{.id = 3, .kitovaId = "cy"};
    dto.recipe = {.id = 7, .title = "Soup", .user = Endpointry::UserThumbnailDTO{.id = 8, .kitovaId = "ed"}};
    return dto;
}

Endpointry::InboxItemTipDTO tip() {
    return decode<Endpointry::InboxItemTipDTO>(R"({"type": "tip", "id": 61, "title": "Sharp knives", "sections": [],
        "user": )" + std::string(userJSON) + "}");
}

// The cooksnaps stand in the order 2, 1 by both id and date, so sorting them upwards would be
// noticed. The count of 9 differs from the two listed, which shows that it is carried over and not
// computed, and the second cooksnap has no body.
Endpointry::InboxItemRecipeWithCooksnapsDTO recipeWithCooksnaps() {
    return Endpointry::InboxItemRecipeWithCooksnapsDTO{
        .id = 31,
        .title = "Flan",
        .cooksnaps = {{.id = 2, .body = "second", .createdAt = date(2), .user = {.id = 5, .kitovaId = "e"}},
                      {.id = 1, .createdAt = date(1), .user = {.id = 6, .kitovaId = "f"}}},
        .cooksnapsCount = 9,
        .user = user(),
        .image = Endpointry::ImageDTO{.id = "r31", .url = Foundation::URL::fromString("https://img.example/r31")},
    };
}

// One payload of each of the thirteen kinds, in their order.
std::vector<InboxItemPolymorphicDTO> everyKind() {
    // The table test asks each payload for its own index() and ignores its place in this list.
    // What matters is that no kind is left out, since a missing one would go untested without any
    // failure. The moderation message has a user here because it would otherwise throw.
    return {
        Endpointry::InboxItemRecipeDTO{.id = 1},
        Endpointry::InboxItemUserDTO{.id = 2},
        Endpointry::InboxItemReactionDTO{.id = 3},
        moderation(true),
        tip(),
        comment(),
        Endpointry::InboxItemFollowDTO{.id = 7},
        Endpointry::InboxItemRecipeLinkDTO{.id = 8},
        Endpointry::InboxItemMilestoneDTO{.text = "100 cooksnaps", .count = 100, .first = true},
        Endpointry::InboxItemLikeDTO{.id = 10},
        cooksnap(),
        recipeWithCooksnaps(),
        Endpointry::InboxItemPremiumReferralDTO{.id = 13},
    };
}

// Sets only what the tests look at: id 900 and a creation date of 100 come back in the expected
// models. An empty payload gives an item without target.
InboxItemDTO item(TargetType type, std::optional<InboxItemPolymorphicDTO> payload) {
    InboxItemDTO dto;
    dto.id = 900;
    dto.targetType = std::move(type);
    dto.target = std::move(payload);
    dto.createdAt = date(100);
    return dto;
}

// The payload is not optional here; tests of items without one call the mapper on item() directly.
Target targetOf(TargetType type, InboxItemPolymorphicDTO payload) {
    return InboxItemMapper::toEntity(item(type, std::move(payload))).target;
}

// The target table: the payload kind a row needs (none: any kind, not looked at) and its result.
struct Row {
    TargetTypeCase type;
    // Compared with the payload's index(), so a new alternative inserted among the payload kinds
    // shifts these numbers. An empty value accepts any kind, but a payload must still be there.
    std::optional<std::size_t> neededKind;
    // Holds when the payload kind fits; otherwise the target is unsupported.
    Target::Case result;
};
// Three sorts of rows: those that need a certain payload, those that give a case without data for
// any payload, and the unmapped ones, unsupported in any event. The tip row needs kind 4, so a tip
// gives Target::tip, while a comment, kind 5, gives unsupported. Both moderation types need the
// same kind but lead to different cases.
constexpr Row targetTable[] = {
    {TargetType::cooksnap, 10, Target::cooksnap},
    {TargetType::unmapped1, std::nullopt, Target::unsupported},
    {TargetType::comment, 5, Target::comment},
    {TargetType::withoutPayload1, std::nullopt, Target::withoutPayload1},
    {TargetType::unmapped2, std::nullopt, Target::unsupported},
    {TargetType::unmapped3, std::nullopt, Target::unsupported},
    {TargetType::recipeLink, 7, Target::recipeLink},
    {TargetType::moderationMessage, 3, Target::moderationMessage},
    {TargetType::secondModerationMessage, 3, Target::secondModerationMessage},
    {TargetType::unmapped4, std::nullopt, Target::unsupported},
    {TargetType::unmapped5, std::nullopt, Target::unsupported},
    {TargetType::withoutPayload3, std::nullopt, Target::withoutPayload3},
    {TargetType::unmapped6, std::nullopt, Target::unsupported},
    {TargetType::withoutPayload2, std::nullopt, Target::withoutPayload2},
    {TargetType::withoutPayload4, std::nullopt, Target::withoutPayload4},
    {TargetType::recipeWithCooksnaps, 11, Target::recipeWithCooksnaps},
    {TargetType::tip, 4, Target::tip},
};

// Seventeen rows with thirteen kinds make 221 combinations. Only the resulting case is compared
// here; the carried models are the subject of the next test.
TEST(InboxItemMapper, TargetTableOverEveryTypeAndPayloadKind) {
    const auto payloads = everyKind();
    for (const auto& row : targetTable) {
        for (const auto& payload : payloads) {
            // Without the trace a failure would not tell which of the combinations it belongs to.
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(row.type) << ", kind " << payload.index());
            // The test for an empty value comes first, so the number is read only where there is
            // one.
            const bool matches = !row.neededKind || *row.neededKind == payload.index();
            EXPECT_EQ(targetOf(row.type, payload).kind(), matches ? row.result : Target::unsupported);
        }
    }
}

// The expected models come from the specific mappers, so this proves that the right mapper is
// applied and its result passed on, not that each mapper is correct in itself.
TEST(InboxItemMapper, MatchingPayloadsCarryTheirConvertedModels) {
    EXPECT_EQ(targetOf(TargetType::cooksnap, cooksnap()), Target::with<Target::cooksnap>(CooksnapMapper::toEntity(cooksnap())));
    EXPECT_EQ(targetOf(TargetType::comment, comment()), Target::with<Target::comment>(CommentMapper::toEntity(comment())));
    EXPECT_EQ(targetOf(TargetType::recipeLink, Endpointry::InboxItemRecipeLinkDTO{.id = 8}),
              Target::with<Target::recipeLink>(RecipeLinkMapper::toEntity(Endpointry::InboxItemRecipeLinkDTO{.id = 8})));
    EXPECT_EQ(targetOf(TargetType::recipeWithCooksnaps, recipeWithCooksnaps()),
              Target::with<Target::recipeWithCooksnaps>(RecipeWithCooksnapsMapper::toEntity(recipeWithCooksnaps())));
    EXPECT_EQ(targetOf(TargetType::tip, tip()), Target::with<Target::tip>(TipMapper::toEntity(tip())));

    // The two moderation rows give distinct cases carrying equal messages.
    const auto first = targetOf(TargetType::moderationMessage, moderation(true));
    const auto second = targetOf(TargetType::secondModerationMessage, moderation(true));
    // The payloads are equal, so the difference can only come from the case: comparing targets
    // takes both into account.
    EXPECT_NE(first, second);
    // Guards the dereferences below, as asking for the payload of a case the target does not hold
    // gives an empty result. The last check of this test relies on the same behaviour.
    ASSERT_TRUE(first.payload<Target::moderationMessage>());
    ASSERT_TRUE(second.payload<Target::secondModerationMessage>());
    EXPECT_EQ(*first.payload<Target::moderationMessage>(), ModerationMessageMapper::toEntity(moderation(true)));
    EXPECT_EQ(*first.payload<Target::moderationMessage>(), *second.payload<Target::secondModerationMessage>());
    EXPECT_FALSE(first.payload<Target::secondModerationMessage>());
}

// The message is converted only once its row has been matched. For the other types the missing
// user goes unnoticed, because the payload is either of the wrong kind or not looked at.
TEST(InboxItemMapper, OnlyTheModerationRowsConvertAMessageWithoutUser) {
    for (const auto& row : targetTable) {
        SCOPED_TRACE(static_cast<int>(row.type));
        const auto dto = item(row.type, moderation(false));
        // An empty optional is unequal to 3, so the rows that accept any kind go to the other
        // branch.
        if (row.neededKind == 3) {
            // EXPECT_THROW checks only the exception's type. The inner handler therefore checks
            // the value and throws again; without the rethrow the outer check would see no
            // exception and fail.
            EXPECT_THROW(
                try { InboxItemMapper::toEntity(dto); } catch (const MapError& error) {
                    EXPECT_EQ(error, MapError::invalidUser);
                    throw;
                },
                MapError);
        } else {
            // A row that needs another kind gives unsupported, and a row that needs none gives its
            // own result even for this incomplete message.
            EXPECT_EQ(InboxItemMapper::toEntity(dto).target.kind(), row.neededKind ? Target::unsupported : row.result);
        }
    }
}

// The payload's presence is decided before the table is consulted. Even withoutPayload1, which
// takes any kind of payload and carries no data, gives unsupported when there is none at all.
TEST(InboxItemMapper, AnItemWithoutPayloadIsUnsupportedWhateverItsType) {
    for (const auto& row : targetTable) {
        SCOPED_TRACE(static_cast<int>(row.type));
        EXPECT_EQ(InboxItemMapper::toEntity(item(row.type, std::nullopt)).target.kind(), Target::unsupported);
    }
    // A type added beyond the known ones has no row.
    EXPECT_EQ(targetOf(TargetType(std::string("quest")), comment()).kind(), Target::unsupported);
}

// The three dates are all different, 200, 150 and 100, so swapping two of them would show. No
// receiver is set, and the model is expected to have none.
TEST(InboxItemMapper, MapsEveryFieldOfACompleteItem) {
    auto dto = item(TargetType::comment, comment());
    dto.title = "New comment";
    dto.message = "Lovely";
    dto.action = InboxItemDTO::Action(InboxItemDTO::Action::commentReply);
    dto.readAt = date(200);
    dto.checkedAt = date(150);
    dto.senderRemainderCount = 4;
    // The ids run 3, 1, 2, so any sorting of the senders would break the comparison.
    dto.senders = {{.id = 3, .kitovaId = "c"}, {.id = 1, .kitovaId = "a"}, {.id = 2, .kitovaId = "b"}};
    dto.recipe = decode<Endpointry::RecipeDTO>(recipeJSON);
    // One emoji in UTF-8, an empty text and a text with spaces around it: the mapper must neither
    // drop nor trim icons.
    dto.icons = {{.emoji = "\xF0\x9F\x8D\xB2"}, {.emoji = ""}, {.emoji = " x "}};
    dto.sender = user();

    const auto mapped = InboxItemMapper::toEntity(dto);
    // The parentheses around the expected model keep the commas inside its braces from being taken
    // as separators between macro arguments.
    EXPECT_EQ(mapped, (Entityset::InboxItem{
                          .id = 900,
                          .receiver = std::nullopt,
                          .sender = UserMapper::toEntity(user()),
                          .recipe = RecipeMapper::toEntity(*dto.recipe),
                          .message = "Lovely",
                          .target = Target::with<Target::comment>(CommentMapper::toEntity(comment())),
                          .action = Entityset::InboxItem::Action::commentReply,
                          .readAt = date(200),
                          .checkedAt = date(150),
                          .createdAt = date(100),
                          .senderRemainderCount = 4,
                          .senders = {UserThumbnailMapper::toEntity(dto.senders[0]),
                                      UserThumbnailMapper::toEntity(dto.senders[1]),
                                      UserThumbnailMapper::toEntity(dto.senders[2])},
                          .title = "New comment",
                          .icons = {{.type = Entityset::InboxItem::Icon::Kind::emoji, .value = "\xF0\x9F\x8D\xB2"},
                                    {.type = Entityset::InboxItem::Icon::Kind::emoji, .value = ""},
                                    {.type = Entityset::InboxItem::Icon::Kind::emoji, .value = " x "}},
                      }));

    // A missing sender or recipe changes nothing else.
    auto withoutSender = dto;
    // Removing one optional part from the input and the same part from the expected model shows
    // that the two are independent of the rest.
    withoutSender.sender.reset();
    auto expected = mapped;
    expected.sender.reset();
    EXPECT_EQ(InboxItemMapper::toEntity(withoutSender), expected);
    auto withoutRecipe = dto;
    withoutRecipe.recipe.reset();
    // Starts again from the complete model, otherwise the sender removed above would still be
    // missing and the comparison would fail.
    expected = mapped;
    expected.recipe.reset();
    EXPECT_EQ(InboxItemMapper::toEntity(withoutRecipe), expected);
}

// Uses an item on which only id, type and creation date are set, to fix what the untouched fields
// become.
TEST(InboxItemMapper, ABareItemGetsEmptyTextsAndPresentCounts) {
    const auto mapped = InboxItemMapper::toEntity(item(TargetType::withoutPayload1, std::nullopt));
    EXPECT_EQ(mapped.title, "");
    EXPECT_EQ(mapped.message, "");
    EXPECT_EQ(mapped.id, 900);
    EXPECT_EQ(mapped.createdAt, date(100));
    // The count must be present with the value 0, which is not the same as an absent count.
    EXPECT_EQ(mapped.senderRemainderCount, std::optional<std::int64_t>(0));
    EXPECT_FALSE(mapped.receiver);
    EXPECT_FALSE(mapped.sender);
    EXPECT_FALSE(mapped.readAt);
    EXPECT_FALSE(mapped.checkedAt);
    EXPECT_TRUE(mapped.senders.empty());
    EXPECT_TRUE(mapped.icons.empty());
}

// Actions are matched by their text and not by position, so the API's list and the model's list
// may be ordered differently.
TEST(InboxItemMapper, ActionsTravelByTheirTextAndUnknownTextsBecomeTheLastAction) {
    using Action = Entityset::InboxItem::Action;
    // The nineteen include the unknown action, which has to stay last.
    ASSERT_EQ(Action::allCases().size(), 19u);
    EXPECT_EQ(Action::allCases().back(), Action::unknown);
    // Every action the API framework knows reaches the model action of the same text.
    for (const auto known : InboxItemDTO::Action::knownCases()) {
        auto dto = item(TargetType::unmapped1, std::nullopt);
        dto.action = InboxItemDTO::Action(known);
        const auto mapped = InboxItemMapper::toEntity(dto).action;
        EXPECT_NE(mapped, Action::unknown) << dto.action.rawValue();
        EXPECT_EQ(mapped.rawValue(), dto.action.rawValue());
    }
    // A made-up word, an empty text and an upper-case text all fall back to the unknown action
    // without an error.
    for (const auto* text : {"level_up", "", "COMMENT"}) {
        auto dto = item(TargetType::unmapped1, std::nullopt);
        dto.action = InboxItemDTO::Action(std::string(text));
        EXPECT_EQ(InboxItemMapper::toEntity(dto).action, Action::unknown) << text;
    }
}

// The inbox form of a payload adds a type text to a plain form used elsewhere. The additional
// field must not disturb how the inherited ones are decoded.
TEST(InboxItemMapper, PayloadsDecodeAsTheirPlainFormsWithTheirType) {
    const auto dto = comment();
    EXPECT_EQ(dto.type, "comment");
    EXPECT_EQ(dto.id, 12);
    // Distinguishes an empty list from a missing one, which would leave the optional unset.
    ASSERT_TRUE(dto.replies);
    EXPECT_TRUE(dto.replies->empty());

    const auto snap = decode<Endpointry::InboxItemCooksnapDTO>(
        R"({"type": "cooksnap", "id": 10, "created_at": 1000, "attachments": [],
            "user": {"id": 3, "kitova_id": "cy", "recipe_count": 0},
            "recipe": {"id": 7, "title": "Soup", "user": {"id": 8, "kitova_id": "ed", "recipe_count": 0}}})");
    EXPECT_EQ(snap.type, "cooksnap");
    // The cast narrows the comparison to the plain part, leaving out the type, so the same JSON
    // without "type" must decode to an equal value.
    EXPECT_EQ(static_cast<const Endpointry::CooksnapDTO&>(snap),
              decode<Endpointry::CooksnapDTO>(R"({"id": 10, "created_at": 1000, "attachments": [],
                  "user": {"id": 3, "kitova_id": "cy", "recipe_count": 0},
                  "recipe": {"id": 7, "title": "Soup", "user": {"id": 8, "kitova_id": "ed", "recipe_count": 0}}})"));
}

// Two texts steer the process separately: "type" inside the target selects the payload's kind, and
// "target_type" on the item selects the row.
TEST(InboxItemMapper, DecodesAnItemFromJSONAndMapsIt) {
    // Both texts are parameters so that they can disagree; the body is that of a tip in both
    // calls.
    const auto json = [](std::string_view targetType, std::string_view payloadType) {
        return R"({"id": 5, "action": "tip_reaction", "target_type": ")" + std::string(targetType) +
               R"(", "created_at": 100, "sender_remainder_count": 0, "senders": [],
                   "icons": [{"emoji": "x"}], "target": {"type": ")" + std::string(payloadType) +
               R"(", "id": 61, "sections": [], "user": )" + std::string(userJSON) + "}}";
    };
    const auto dto = decode<InboxItemDTO>(json("tip", "tip"));
    EXPECT_EQ(dto.targetType, TargetType(TargetType::tip));
    ASSERT_TRUE(dto.target);
    EXPECT_TRUE(dto.target->is<Endpointry::InboxItemTipDTO>());
    const auto mapped = InboxItemMapper::toEntity(dto);
    EXPECT_EQ(mapped.action, Entityset::InboxItem::Action::tipReaction);
    EXPECT_EQ(mapped.target.kind(), Target::tip);
    ASSERT_EQ(mapped.icons.size(), 1u);
    EXPECT_EQ(mapped.icons[0].value, "x");

    // A target type the app does not know is kept and gives no row.
    const auto unknownType = decode<InboxItemDTO>(json("quest", "tip"));
    EXPECT_EQ(unknownType.targetType.rawValue(), "quest");
    EXPECT_EQ(InboxItemMapper::toEntity(unknownType).target.kind(), Target::unsupported);
}

// Tolerance is limited to a payload whose type text is not known. The page holds such an item
// first and second and an ordinary tip third, so the third shows that decoding goes on properly
// afterwards.
TEST(InboxItemMapper, APayloadOfAnUnknownKindLeavesTheItemWithoutPayloadAndThePageIntact) {
    // Hides the item() fixture within this test and builds JSON instead of a DTO. The payload is
    // inserted as it is, which allows malformed ones.
    const auto item = [](int id, std::string_view targetType, std::string_view payload) {
        return R"({"id": )" + std::to_string(id) + R"(, "action": "follow", "target_type": ")" +
               std::string(targetType) + R"(", "created_at": 100, "sender_remainder_count": 0, "senders": [],
                   "icons": [], "target": )" + std::string(payload) + "}";
    };
    const std::string tip = R"({"type": "tip", "id": 61, "sections": [], "user": )" + std::string(userJSON) + "}";
    const std::string page = R"({"result": [)" + item(1, "tip", R"({"type": "quest", "id": 9, "stars": [1, 2]})") +
                             ", " + item(2, "without_payload_1", R"({"type": "quest"})") + ", " + item(3, "tip", tip) +
                             R"(], "extra": {"total_count": 3, "links": {}}})";
    const auto decoded = decode<Endpointry::InboxItemsResultDTO>(page);
    ASSERT_EQ(decoded.result.size(), 3u);
    // The foreign payload counts as absent, extra fields and all, instead of failing the whole
    // page.
    EXPECT_FALSE(decoded.result[0].target);
    EXPECT_FALSE(decoded.result[1].target);
    ASSERT_TRUE(decoded.result[2].target);
    EXPECT_TRUE(decoded.result[2].target->is<Endpointry::InboxItemTipDTO>());
    // Without payload the item is not looked up in the table: unsupported, even for a type whose
    // row needs none.
    EXPECT_EQ(InboxItemMapper::toEntity(decoded.result[0]).target.kind(), Target::unsupported);
    EXPECT_EQ(InboxItemMapper::toEntity(decoded.result[1]).target.kind(), Target::unsupported);
    EXPECT_EQ(InboxItemMapper::toEntity(decoded.result[2]).target.kind(), Target::tip);

    // A known kind with a broken body, or a payload without a type, still fails.
    for (const char* broken : {R"({"type": "tip", "id": "sixty-one"})", R"({"id": 61})", R"("tip")"}) {
        // The first has a known type but a text for its id, the second lacks the type, and the
        // third is not an object. Each must raise a decoding error and not pass as an unknown
        // kind.
        SCOPED_TRACE(broken);
        EXPECT_THROW(decode<InboxItemDTO>(item(4, "tip", broken)), Foundation::DecodingError);
    }
    // Taken alone, a payload of an unknown kind is still refused.
    EXPECT_THROW(decode<InboxItemPolymorphicDTO>(R"({"type": "quest"})"), Foundation::DecodingError);
}

// The previews are expected in the DTO's order, 2 before 1, and the full user is reduced to a
// thumbnail.
TEST(RecipeWithCooksnapsMapper, MapsTheRecipeItsCooksnapsInOrderAndItsAuthor) {
    const auto dto = recipeWithCooksnaps();
    const auto mapped = RecipeWithCooksnapsMapper::toEntity(dto);
    EXPECT_EQ(mapped, (Entityset::RecipeWithCooksnaps{
                          .id = 31,
                          .title = "Flan",
                          .cooksnaps = {CooksnapPreviewMapper::toEntity(dto.cooksnaps[0]),
                                        CooksnapPreviewMapper::toEntity(dto.cooksnaps[1])},
                          .cooksnapsCount = 9,
                          .user = UserThumbnailMapper::toEntity(user()),
                          .image = Entityset::Image{.id = "r31",
                                                    .url = Foundation::URL::fromString("https://img.example/r31")},
                      }));
    // A copy with the title, the image and the cooksnaps taken away; the rest, including the
    // author, remains as it was.
    auto bare = dto;
    bare.title.reset();
    bare.image.reset();
    bare.cooksnaps.clear();
    const auto mappedBare = RecipeWithCooksnapsMapper::toEntity(bare);
    // Differs from the inbox item itself, whose unset title becomes an empty text.
    EXPECT_FALSE(mappedBare.title) << "an absent title stays absent, not the empty text";
    EXPECT_FALSE(mappedBare.image);
    EXPECT_TRUE(mappedBare.cooksnaps.empty());
}

} // namespace
