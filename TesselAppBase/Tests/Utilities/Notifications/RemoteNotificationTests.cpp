/*
 * Checks how the dictionary of a push becomes a typed notification: the text under "type" selects
 * a kind, and the kind decides which other keys feed the payload. Push parsing is lenient past
 * that gate, since it reads text values only and falls back to 0, false, empty text or unknown
 * where a value is missing. The coded form of a comment is a second, strict format with its own
 * key names and real JSON numbers and booleans, and there a wrong value throws. The tests share no
 * state; two small helpers turn JSON text into the dictionaries they start from.
 */
#include "TesselAppBase/Main/Utilities/Notifications/RemoteNotification.hpp"

#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using Foundation::AnyDictionary;
using Foundation::AnyValue;
using TesselAppBase::RemoteNotification;
using NotificationType = RemoteNotification::NotificationType;
using Payload = RemoteNotification::Payload;
using Comment = RemoteNotification::Comment;
using Entityset::ChimeType;

// The text must hold a JSON object at the top level, because the result of dictionary() is
// dereferenced without a check. An array or a bare value does not fit here.
AnyDictionary json(std::string_view text) {
    return *Foundation::JSONSerialization::jsonObject(text).dictionary();
}

// Goes straight to the comment parser, so the text needs no "type" key. Passing "{}" is valid and
// gives a comment made of fallbacks only.
Comment comment(std::string_view payloadJSON) {
    return Comment::fromJsonNotification(json(payloadJSON));
}

TEST(RemoteNotificationTest, EveryKindParsesToItsPayload) {
    // Every id key is given, so each row shows which key its kind reads.
    const std::string ids = R"("recipe_id": "11", "resource_id": "22", "tip_id": "33", "read_resource_id": "rr-44",)"
                            R"("comment_id": "55", "comment_label": "feedback", "commentable_type": "Tip", )"
                            R"("comment": "6")";
    // One row ties the raw text of a kind to its constant and to the payload expected from the
    // shared id keys.
    struct Case {
        std::string_view type;
        NotificationType kind;
        Payload payload;
    };
    // The expected comment comes from the same parser, so the two comment rows show only that the
    // dictionary reaches it whole. Whether the single fields are read correctly is left to
    // CommentPayloadReadsEveryField.
    const Comment parsedComment = comment("{" + ids + "}");
    // Row order matters, because the loop compares row i with entry i of defaultSupportedTypes().
    // The differing ids give away the key that was read: 11 means recipe_id, 22 resource_id, 33
    // tip_id, and "rr-44" stays text. The chime row gets its 6 from the "comment" key, which is
    // also the name of a count.
    const Case cases[] = {
        {"chime/counts_update", NotificationType::chime, Payload::chime({{ChimeType::comment, 6}})},
        {"comment", NotificationType::comment, Payload::comment(parsedComment)},
        {"congratulations", NotificationType::congratulations, Payload::congratulations(11)},
        {"cooksnapped_recipe_gets_bookmarked", NotificationType::cooksnappedRecipeGetsBookmarked,
         Payload::cooksnappedRecipeGetsBookmarked()},
        {"cooksnapped_recipe_gets_new_cooksnap", NotificationType::cooksnappedRecipeGetsNewCooksnap,
         Payload::cooksnappedRecipeGetsNewCooksnap()},
        {"cooksnapped_recipe_gets_noticed", NotificationType::cooksnappedRecipeGetsNoticed,
         Payload::cooksnappedRecipeGetsNoticed()},
        {"cooksnap_reminder", NotificationType::cooksnapReminder, Payload::cooksnapReminder(11)},
        {"friend_claimed_premium_referral", NotificationType::friendClaimedPremiumReferral,
         Payload::friendClaimedPremiumReferral()},
        {"linked_tip_to_recipe", NotificationType::linkedTipToRecipe, Payload::linkedTipToRecipe(11)},
        {"mentioned_in_comment", NotificationType::mentionedInComment, Payload::comment(parsedComment)},
        {"mentioned_in_recipe", NotificationType::mentionedInRecipe, Payload::recipe(11)},
        {"moderation_message", NotificationType::moderationMessage, Payload::moderationMessage(22)},
        {"read_resource", NotificationType::readResource, Payload::readResource("rr-44")},
        {"recipe_reacters", NotificationType::recipeReacters, Payload::recipeReacters(11)},
        {"tip_reacters", NotificationType::tipReacters, Payload::tipReacters(33)},
    };
    // Has to stop the test on a mismatch, since the loop below indexes the supported types by row
    // number. It also makes a newly supported kind fail here until it gets a row.
    ASSERT_EQ(std::size(cases), NotificationType::defaultSupportedTypes().size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.type);
        EXPECT_EQ(NotificationType::defaultSupportedTypes()[i], c.kind) << "table order";
        EXPECT_EQ(c.kind.rawValue(), c.type);
        // For the tip_reacters row this builds {"type": "tip_reacters", "recipe_id": "11", ...},
        // so the keys of the other kinds are present too and must not disturb the result.
        const auto parsed =
            RemoteNotification::notification(json(R"({"type": ")" + std::string(c.type) + "\", " + ids + "}"));
        ASSERT_TRUE(parsed.has_value());
        // Payload equality alone could not tell "comment" from "mentioned_in_comment", as both
        // carry the same comment payload. The kind is therefore compared separately.
        EXPECT_EQ(parsed->type(), c.kind);
        ASSERT_TRUE(parsed->payload().has_value());
        EXPECT_EQ(*parsed->payload(), c.payload);
    }
}

TEST(RemoteNotificationTest, OnlyTypeGivesDefaults) {
    const auto parsed = RemoteNotification::notification(json(R"({"type": "comment"})"));
    ASSERT_TRUE(parsed.has_value());
    // A missing notification id stays absent instead of turning into 0, so it can be told apart
    // from an id whose text could not be read.
    EXPECT_FALSE(parsed->notificationID().has_value());
    EXPECT_FALSE(parsed->category().has_value());
    EXPECT_FALSE(parsed->isBackgroundUpdate());
    EXPECT_FALSE(parsed->shouldShowInForeground());
    // The payload is a choice between alternatives, and as<>() gives access to the comment one.
    // The kind "comment" selects that alternative even though no comment key was sent.
    const Comment* value = &parsed->payload()->as<Payload::Comment>()->comment;
    EXPECT_EQ(value->commentID(), 0);
    // The root id is the one id in a comment that can be absent. The comment id and the
    // commentable id fall back to 0 instead.
    EXPECT_FALSE(value->rootCommentID().has_value());
    EXPECT_EQ(value->commentableId(), 0);
    EXPECT_EQ(value->cursor(), "");
    EXPECT_FALSE(value->isReply());
    EXPECT_EQ(value->commentLabel(), Comment::CommentLabel::unknown);
    EXPECT_EQ(value->commentableType(), Comment::CommentableType::unknown);

    // A push of an id kind without its id key still parses, with 0.
    const auto congratulations = RemoteNotification::notification(json(R"({"type": "congratulations"})"));
    ASSERT_TRUE(congratulations.has_value());
    EXPECT_EQ(*congratulations->payload(), Payload::congratulations(0));
    // The id of this kind is text, so its fallback is the empty string and not 0.
    const auto readResource = RemoteNotification::notification(json(R"({"type": "read_resource"})"));
    EXPECT_EQ(*readResource->payload(), Payload::readResource(""));
}

TEST(RemoteNotificationTest, TypeGatesTheWholeParse) {
    // The type must be text and must match a raw value exactly. "Comment" fails on case, "chime"
    // is only the front part of "chime/counts_update", and "comment " fails on its trailing space.
    // The first row shows that other usable keys do not make up for a missing type.
    const std::string_view refused[] = {
        R"({"recipe_id": "1", "notification_id": "9"})",
        R"({"type": "Comment"})",
        R"({"type": "chime"})",
        R"({"type": "comment "})",
        R"({"type": ""})",
        R"({"type": 1})",
        R"({"type": null})",
        R"({"type": ["comment"]})",
    };
    for (std::string_view text : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(RemoteNotification::notification(json(text)).has_value());
    }

    // One key that is not text refuses the dictionary, even with a valid type.
    AnyDictionary withNumberKey = json(R"({"type": "comment"})");
    // JSON object keys are text by definition, so the number key has to be added by hand after
    // parsing.
    withNumberKey.set(Foundation::AnyHashable(std::int64_t(1)), "x");
    EXPECT_FALSE(RemoteNotification::notification(withNumberKey).has_value());
    // The text-keyed entry point reads the text keys it knows and ignores the rest.
    EXPECT_TRUE(RemoteNotification::fromJsonNotification(withNumberKey).has_value());
}

TEST(RemoteNotificationTest, ReadsOnlyTextValues) {
    struct Case {
        const char* what;
        std::string_view payload;
        // Three outcomes are possible here: a readable text gives its number, an unreadable text
        // gives 0, and a missing or non-text value gives no id at all.
        std::optional<std::int64_t> notificationID;
        bool foreground;
        bool background;
        Payload payloadValue;
    };
    // Number texts are read as a whole: "4x2" gives 0, not the leading 4, while "-3" keeps its
    // sign. A JSON number such as 42 counts as missing, so recipe_id falls back to 0 although the
    // value looks usable. The background flag is read from the dictionary under "aps" and nowhere
    // else.
    const Case cases[] = {
        {"all as text", R"({"type": "congratulations", "recipe_id": "42", "notification_id": "7", "foreground": "true",
           "aps": {"content-available": "1"}})",
         7, true, true, Payload::congratulations(42)},
        {"numbers and booleans are missing values", R"({"type": "congratulations", "recipe_id": 42,
           "notification_id": 7, "foreground": true, "aps": {"content-available": 1}})",
         std::nullopt, false, false, Payload::congratulations(0)},
        {"unreadable texts take the fallback", R"({"type": "congratulations", "recipe_id": "4x2",
           "notification_id": "", "foreground": "nope", "aps": {"content-available": "false"}})",
         0, false, false, Payload::congratulations(0)},
        {"aps as a list is no platform part", R"({"type": "tip_reacters", "tip_id": "-3",
           "aps": ["content-available", "1"]})",
         std::nullopt, false, false, Payload::tipReacters(-3)},
        {"a platform key at the top level is not read", R"({"type": "tip_reacters", "content-available": "1"})",
         std::nullopt, false, false, Payload::tipReacters(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = RemoteNotification::notification(json(c.payload));
        ASSERT_TRUE(parsed.has_value());
        // Compares two optionals, so an expected nullopt does not match a parsed 0. That keeps the
        // second and third rows distinct.
        EXPECT_EQ(parsed->notificationID(), c.notificationID);
        EXPECT_EQ(parsed->shouldShowInForeground(), c.foreground);
        EXPECT_EQ(parsed->isBackgroundUpdate(), c.background);
        // The rows use kinds with a single numeric id, so this comparison shows directly what
        // became of the id text.
        EXPECT_EQ(*parsed->payload(), c.payloadValue);
    }
}

TEST(RemoteNotificationTest, CategoryComesOnlyFromThePlatformPart) {
    // The flag says whether the category is expected to be present. An absent category never
    // refuses the push, which is why the loop requires a parsed value for the rows without one
    // too.
    struct Case {
        std::string_view payload;
        bool isComment;
    };
    // Only the first row has the exact text in the right place. The others change one thing: the
    // case, the value's type, the level of the key, or "aps" itself, which as plain text has no
    // keys to look in.
    const Case cases[] = {
        {R"({"type": "comment", "aps": {"category": "comment"}})", true},
        {R"({"type": "comment", "aps": {"category": "Comment"}})", false},
        {R"({"type": "comment", "aps": {"category": 1}})", false},
        {R"({"type": "comment", "category": "comment"})", false},
        {R"({"type": "comment", "aps": "category"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        const auto parsed = RemoteNotification::notification(json(c.payload));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->category().has_value(), c.isComment);
        if (c.isComment) {
            EXPECT_EQ(*parsed->category(), RemoteNotification::Category::comment);
        }
    }
}

TEST(RemoteNotificationTest, ChimeCountsTakeTextValuesOfCountKeysOnly) {
    // Of the five candidates two survive. "comment" gives 3 and "recipe_bookmark" gives 0, while
    // "new_follower" is dropped because 5 is a number and "not_a_count" because it names no chime
    // type.
    const auto parsed = RemoteNotification::notification(json(R"({"type": "chime/counts_update",
        "comment": "3", "new_follower": 5, "not_a_count": "8", "recipe_bookmark": "lots",
        "aps": {"comment": "9"}})"));
    ASSERT_TRUE(parsed.has_value());
    // An unreadable count is 0, not skipped; a count inside "aps" is not read.
    EXPECT_EQ(*parsed->payload(), Payload::chime({{ChimeType::comment, 3}, {ChimeType::recipeBookmark, 0}}));

    // No counts is still a valid chime: the payload is present and holds an empty map.
    const auto empty = RemoteNotification::notification(json(R"({"type": "chime/counts_update"})"));
    EXPECT_EQ(*empty->payload(), Payload::chime({}));
}

TEST(RemoteNotificationTest, CommentPayloadReadsEveryField) {
    // The three ids differ (5, 4 and 3), so a field filled from a neighbouring key would show up
    // as a wrong number.
    const Comment full = comment(R"({"comment_id": "5", "thread_root_comment_id": "4", "commentable_id": "3",
        "cursor": "c-1", "is_reply": "true", "comment_label": "cooksnap", "commentable_type": "Cooksnap"})");
    EXPECT_EQ(full.commentID(), 5);
    EXPECT_EQ(full.rootCommentID(), 4);
    EXPECT_EQ(full.commentableId(), 3);
    EXPECT_EQ(full.cursor(), "c-1");
    EXPECT_TRUE(full.isReply());
    // Labels and commentable types spell the same word differently: "cooksnap" is a label and
    // "Cooksnap" a type. A mix-up of the two keys would give unknown on both sides.
    EXPECT_EQ(full.commentLabel(), Comment::CommentLabel::cooksnap);
    EXPECT_EQ(full.commentableType(), Comment::CommentableType::cooksnap);

    // Raw values match with case; non-text values are missing.
    const Comment lower = comment(R"({"comment_label": "Cooksnap", "commentable_type": "recipe", "cursor": 1,
        "thread_root_comment_id": 4, "is_reply": true})");
    // An unmatched raw value does not refuse the comment. The parser puts unknown in its place and
    // goes on with the other fields.
    EXPECT_EQ(lower.commentLabel(), Comment::CommentLabel::unknown);
    EXPECT_EQ(lower.commentableType(), Comment::CommentableType::unknown);
    EXPECT_EQ(lower.cursor(), "");
    EXPECT_FALSE(lower.rootCommentID().has_value());
    EXPECT_FALSE(lower.isReply());
    // The counterpart to the lower-case "recipe" above: the capital letter alone decides the
    // match.
    EXPECT_EQ(comment(R"({"commentable_type": "Recipe"})").commentableType(), Comment::CommentableType::recipe);
}

TEST(RemoteNotificationTest, RawValuesMatchExactly) {
    EXPECT_EQ(NotificationType::fromRawValue("chime/counts_update"), NotificationType::chime);
    // An unmatched text gives an empty result here. The fallback to unknown belongs to the push
    // parser for comments, not to the raw value lookup.
    EXPECT_FALSE(NotificationType::fromRawValue("Comment"));
    EXPECT_FALSE(NotificationType::fromRawValue("chime"));
    EXPECT_EQ(RemoteNotification::Category::fromRawValue("comment"), RemoteNotification::Category::comment);
    EXPECT_FALSE(RemoteNotification::Category::fromRawValue("Comment"));
    EXPECT_EQ(Comment::CommentableType::fromRawValue("Recipe"), Comment::CommentableType::recipe);
    EXPECT_FALSE(Comment::CommentableType::fromRawValue("recipe"));
    // "unknown" is a raw value in its own right. A comment that fell back to it can therefore be
    // encoded and decoded again without an error.
    EXPECT_EQ(Comment::CommentableType::fromRawValue("unknown"), Comment::CommentableType::unknown);
    EXPECT_EQ(Comment::CommentLabel::fromRawValue("cooksnap"), Comment::CommentLabel::cooksnap);
    EXPECT_FALSE(Comment::CommentLabel::fromRawValue("Cooksnap"));

    // A coded kind decodes from its raw text only.
    const Foundation::JSONDecoder decoder;
    EXPECT_EQ(decoder.decode<NotificationType>(Foundation::Data::fromString(R"("tip_reacters")")),
              NotificationType::tipReacters);
    EXPECT_THROW(decoder.decode<NotificationType>(Foundation::Data::fromString(R"("Tip_reacters")")),
                 Foundation::DecodingError);
    // The number 3 is no way to name a kind by its position in the table; only the raw text is
    // accepted.
    EXPECT_THROW(decoder.decode<NotificationType>(Foundation::Data::fromString("3")), Foundation::DecodingError);
}

TEST(RemoteNotificationTest, PayloadEquality) {
    // Both maps hold the same two counts, inserted in opposite order, so equality must depend on
    // the contents and not on the order of insertion.
    Payload::Counts forward;
    forward.emplace(ChimeType::comment, 1);
    forward.emplace(ChimeType::cooksnap, 2);
    Payload::Counts backward;
    backward.emplace(ChimeType::cooksnap, 2);
    backward.emplace(ChimeType::comment, 1);
    EXPECT_EQ(Payload::chime(forward), Payload::chime(backward));
    EXPECT_NE(Payload::chime(forward), Payload::chime({{ChimeType::comment, 1}}));
    // The same number under two kinds must stay unequal, because the kind is part of the payload's
    // identity.
    EXPECT_NE(Payload::congratulations(5), Payload::cooksnapReminder(5));
    EXPECT_NE(Payload::recipe(5), Payload::recipe(6));
}

TEST(CommentCodingTest, RoundTripsAndLeavesOutAnAbsentRoot) {
    const Foundation::JSONEncoder encoder;
    const Foundation::JSONDecoder decoder;
    // The first payload has no root id and the second has -1, so both forms of the optional field
    // go through the round trip. The fields missing from the second payload travel as their
    // fallbacks.
    for (std::string_view payload : {
             std::string_view(R"({"comment_id": "5", "commentable_id": "3", "cursor": "c", "is_reply": "1",
                "comment_label": "feedback", "commentable_type": "Tip"})"),
             std::string_view(R"({"comment_id": "5", "thread_root_comment_id": "-1"})"),
         }) {
        SCOPED_TRACE(payload);
        const Comment original = comment(payload);
        const Foundation::Data data = encoder.encode(original);
        // The encoded data is read back as a plain dictionary, because decoding it as a comment
        // could not show whether an absent root was left out or written as null.
        const AnyDictionary object = *Foundation::JSONSerialization::jsonObject(data).dictionary();
        EXPECT_EQ(object.contains("rootCommentID"), original.rootCommentID().has_value());
        // Six fields are written in either case, fallbacks included, and the root id is the
        // seventh when it exists.
        EXPECT_EQ(object.size(), original.rootCommentID() ? 7u : 6u);
        EXPECT_EQ(decoder.decode<Comment>(data), original);
    }
    // Both sides are parsed before the comparison, so the order of keys in the encoded text does
    // not matter. The expected object also fixes the coded names, such as "commentID" where a push
    // has "comment_id".
    EXPECT_EQ(Foundation::JSONSerialization::jsonObject(encoder.encode(comment("{}"))),
              Foundation::JSONSerialization::jsonObject(std::string_view(
                  R"({"commentID":0,"commentableId":0,"commentableType":"unknown","cursor":"","isReply":false,)"
                  R"("commentLabel":"unknown"})")));
}

TEST(CommentCodingTest, StrictDecoding) {
    // Each row breaks one rule and is otherwise complete. In order: no cursor, a label in the
    // wrong case, a type in the wrong case, and then text in place of a boolean, of the comment id
    // and of the root id. The push parser would have used a fallback for the first three.
    const std::string_view refused[] = {
        R"({"commentID": 1, "commentableId": 2, "commentableType": "Tip", "isReply": false, "commentLabel": "feedback"})",
        R"({"commentID": 1, "commentableId": 2, "commentableType": "Tip", "cursor": "", "isReply": false,
            "commentLabel": "Feedback"})",
        R"({"commentID": 1, "commentableId": 2, "commentableType": "tip", "cursor": "", "isReply": false,
            "commentLabel": "feedback"})",
        R"({"commentID": 1, "commentableId": 2, "commentableType": "Tip", "cursor": "", "isReply": "false",
            "commentLabel": "feedback"})",
        R"({"commentID": "1", "commentableId": 2, "commentableType": "Tip", "cursor": "", "isReply": false,
            "commentLabel": "feedback"})",
        R"({"commentID": 1, "rootCommentID": "2", "commentableId": 2, "commentableType": "Tip", "cursor": "",
            "isReply": false, "commentLabel": "feedback"})",
    };
    for (std::string_view text : refused) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Foundation::JSONDecoder().decode<Comment>(Foundation::Data::fromString(text)), Foundation::DecodingError);
    }
    // Two liberties remain in the strict format: a null root id counts as absent, and an unknown
    // key such as "extra" is ignored.
    const auto accepted = Foundation::JSONDecoder().decode<Comment>(Foundation::Data::fromString(
        R"({"commentID": 1, "rootCommentID": null, "commentableId": 2, "commentableType": "Tip", "cursor": "x",
            "isReply": true, "commentLabel": "feedback", "extra": 1})"));
    EXPECT_EQ(accepted.commentID(), 1);
    EXPECT_FALSE(accepted.rootCommentID().has_value());
    EXPECT_EQ(accepted.commentableType(), Comment::CommentableType::tip);
}

TEST(RemoteNotificationTest, PresentsAsAUserNotification) {
    const auto parsed = RemoteNotification::notification(json(R"({"type": "comment", "foreground": "true"})"));
    // Read through the base interface, as code that handles any kind of notification would do. The
    // empty identifier and body below are what a push reports there, whatever its dictionary holds
    // in this case.
    const TesselAppBase::UserNotification& notification = *parsed;
    EXPECT_EQ(notification.identifier(), "");
    EXPECT_EQ(notification.body(), "");
    EXPECT_TRUE(notification.shouldShowInForeground());
    EXPECT_TRUE(notification.shouldRemainInNotificationCenter());
}

TEST(RemoteNotificationDeathTest, EncodingStops) {
    const auto parsed = RemoteNotification::notification(json(R"({"type": "comment"})"));
    // EXPECT_DEATH runs the statement in a child process and matches the message against its error
    // output, so the stop does not end the test run. A push is meant to be parsed only, never
    // written back.
    EXPECT_DEATH((void)parsed->encoded(), "Unreachable path");
}

} // namespace
