/*
 * Checks both directions of the mapper: a notification becomes a request, and a user info
 * dictionary with an identifier becomes a notification again. On the way back the identifier
 * decides the route, as a known local one selects the type to decode and any other text hands the
 * dictionary to the push parser. A user info that does not fit the chosen route gives a null
 * pointer, with no second attempt on the other route. User info that cannot be written as JSON is
 * refused before either route can give a result.
 */
#include "TesselAppBase/Main/Utilities/UserNotificationMapper.hpp"

#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/BookmarkStatusChangedLocalNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/CommentFailedLocalNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/RemoteNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/ShareToFeedLocalNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/SharingImageSavedForWhatsAppLocalNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/SharingImageSavedLocalNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/SharingLinkCopiedLocalNotification.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace TesselAppBase;
using Foundation::AnyDictionary;

AnyDictionary json(std::string_view text) {
    return *Foundation::JSONSerialization::jsonObject(text).dictionary();
}

// No field is left at its fallback value, so a field lost in the round trip makes the comparison
// with a fresh sample fail.
RemoteNotification::Comment sampleComment() {
    return RemoteNotification::Comment::fromJsonNotification(json(R"({"comment_id": "12", "commentable_id": "34",
        "thread_root_comment_id": "5", "cursor": "cur", "is_reply": "true", "comment_label": "feedback",
        "commentable_type": "Cooksnap"})"));
}

// Builds the request, then reads its identifier and user info back as the host would.
std::shared_ptr<const UserNotification> roundTrip(const UserNotification& notification) {
    const auto request = UserNotificationMapper::notificationRequest(notification);
    return UserNotificationMapper::notification(request->content()->userInfo(), request->identifier());
}

// Gives null both for an empty pointer and for another kind, so one check covers the two failures.
// The result is borrowed: the shared pointer passed in must stay alive while it is used, which is
// why callers keep it in a local variable.
template <class T>
const T* as(const std::shared_ptr<const UserNotification>& value) {
    return dynamic_cast<const T*>(value.get());
}

TEST(UserNotificationMapperTest, RequestCarriesIdentifierBodyAndUserInfoOnly) {
    const CommentFailedLocalNotification notification(sampleComment(), false);
    const auto request = UserNotificationMapper::notificationRequest(notification);
    EXPECT_EQ(request->identifier(), "commentFailed");
    EXPECT_EQ(request->trigger(), nullptr);
    const auto& content = *request->content();
    EXPECT_EQ(content.body(), notification.body());
    // The user info is the notification's own coded form, which is what lets the reverse direction
    // decode it.
    EXPECT_EQ(content.userInfo(), *notification.encoded());
    EXPECT_EQ(content.title(), "");
    EXPECT_EQ(content.subtitle(), "");
    EXPECT_EQ(content.threadIdentifier(), "");
    EXPECT_EQ(content.categoryIdentifier(), "");
    EXPECT_TRUE(content.attachments().empty());
    EXPECT_EQ(content.sound(), nullptr);
    EXPECT_FALSE(content.badge().has_value());

    // A kind without fields puts nothing in the user info, so its identifier alone has to carry
    // the kind.
    const auto fieldless = UserNotificationMapper::notificationRequest(SharingLinkCopiedLocalNotification());
    EXPECT_EQ(fieldless->identifier(), "sharingLinkCopied");
    EXPECT_EQ(fieldless->content()->body(), SharingLinkCopiedLocalNotification().body());
    EXPECT_TRUE(fieldless->content()->userInfo().isEmpty());
    EXPECT_EQ(fieldless->trigger(), nullptr);
}

TEST(UserNotificationMapperTest, EveryLocalKindComesBackWithItsFieldsAndFlags) {
    // Both values are tried because the flag travels inside the user info; a fixed value on either
    // side would pass one round and fail the other.
    for (bool foreground : {false, true}) {
        const auto back = roundTrip(CommentFailedLocalNotification(sampleComment(), foreground));
        const auto* comment = as<CommentFailedLocalNotification>(back);
        ASSERT_NE(comment, nullptr);
        EXPECT_EQ(comment->commentNotification(), sampleComment());
        EXPECT_EQ(comment->shouldShowInForeground(), foreground);
        EXPECT_TRUE(comment->shouldRemainInNotificationCenter());
    }
    for (bool saved : {false, true}) {
        const BookmarkStatusChangedLocalNotification original(saved);
        const auto back = roundTrip(original);
        const auto* bookmark = as<BookmarkStatusChangedLocalNotification>(back);
        ASSERT_NE(bookmark, nullptr);
        // The two states are compared through the text they show, which must survive the trip for
        // the saved and the removed case alike.
        EXPECT_EQ(bookmark->body(), original.body());
    }
    // Pairs a factory with a type check, because the concrete types differ and one loop could not
    // name them otherwise.
    struct Case {
        std::function<std::shared_ptr<const UserNotification>()> make;
        std::function<bool(const UserNotification*)> isSameKind;
    };
    const Case fieldless[] = {
        {[] { return std::make_shared<ShareToFeedLocalNotification>(); },
         [](const UserNotification* n) { return dynamic_cast<const ShareToFeedLocalNotification*>(n) != nullptr; }},
        {[] { return std::make_shared<SharingImageSavedLocalNotification>(); },
         [](const UserNotification* n) {
             return dynamic_cast<const SharingImageSavedLocalNotification*>(n) != nullptr;
         }},
        {[] { return std::make_shared<SharingImageSavedForWhatsAppLocalNotification>(); },
         [](const UserNotification* n) {
             return dynamic_cast<const SharingImageSavedForWhatsAppLocalNotification*>(n) != nullptr;
         }},
        {[] { return std::make_shared<SharingLinkCopiedLocalNotification>(); },
         [](const UserNotification* n) {
             return dynamic_cast<const SharingLinkCopiedLocalNotification*>(n) != nullptr;
         }},
    };
    for (const Case& c : fieldless) {
        const auto original = c.make();
        SCOPED_TRACE(original->identifier());
        const auto back = roundTrip(*original);
        ASSERT_NE(back, nullptr);
        // The type check is separate from the identifier check below, since an equal identifier
        // would not prove that the right class was built.
        EXPECT_TRUE(c.isSameKind(back.get()));
        EXPECT_EQ(back->identifier(), original->identifier());
        EXPECT_EQ(back->shouldShowInForeground(), original->shouldShowInForeground());
        EXPECT_EQ(back->shouldRemainInNotificationCenter(), original->shouldRemainInNotificationCenter());
        // Any serialisable user info gives the same kind.
        const auto fromUnrelated =
            UserNotificationMapper::notification(json(R"({"type": "comment", "x": [1, {"y": null}]})"),
                                                 original->identifier());
        // The dictionary used here would parse as a comment push. Getting the local kind back
        // shows that the identifier is looked at before the "type" key.
        EXPECT_TRUE(c.isSameKind(fromUnrelated.get()));
    }
}

TEST(UserNotificationMapperTest, LocalUserInfoThatDoesNotDecodeGivesNothing) {
    // A complete coded comment, so the rows that embed it can fail only because of the foreground
    // flag.
    const std::string comment = R"({"commentID": 1, "commentableId": 2, "commentableType": "Tip", "cursor": "",
        "isReply": false, "commentLabel": "feedback"})";
    struct Case {
        std::string_view identifier;
        std::string userInfo;
    };
    // The commentFailed rows lack the flag, lack the comment, or give the flag as text. The
    // bookmark rows lack the body or give it as a boolean.
    const Case cases[] = {
        {"commentFailed", R"({"commentNotification": )" + comment + "}"},
        {"commentFailed", R"({"shouldShowInForeground": true})"},
        {"commentFailed", R"({"commentNotification": )" + comment + R"(, "shouldShowInForeground": "true"})"},
        {"bookmarkStatusChanged", "{}"},
        {"bookmarkStatusChanged", R"({"body": false})"},
        // A local identifier never falls back to the push parser.
        {"commentFailed", R"({"type": "comment"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userInfo);
        EXPECT_EQ(UserNotificationMapper::notification(json(c.userInfo), c.identifier), nullptr);
    }
}

TEST(UserNotificationMapperTest, OtherIdentifiersGoToThePushParser) {
    // Local identifiers match with case: "ShareToFeed" and "commentfailed" differ from the real
    // ones by a single letter's case and so count as push identifiers. The empty identifier takes
    // the same route.
    for (std::string_view identifier : {"", "push-7F3A", "ShareToFeed", "commentfailed"}) {
        SCOPED_TRACE(identifier);
        const auto value = UserNotificationMapper::notification(
            json(R"({"type": "congratulations", "recipe_id": "42", "foreground": "true"})"), identifier);
        const auto* push = as<RemoteNotification>(value);
        ASSERT_NE(push, nullptr);
        EXPECT_EQ(push->type(), RemoteNotification::NotificationType::congratulations);
        EXPECT_EQ(*push->payload(), RemoteNotification::Payload::congratulations(42));
        EXPECT_TRUE(push->shouldShowInForeground());
        // Being sent to the push parser is no guarantee of a result. Without "type" the parser
        // refuses, and the mapper passes that on as null.
        EXPECT_EQ(UserNotificationMapper::notification(json(R"({"recipe_id": "42"})"), identifier), nullptr);
    }
    // The push parser sees the user info as received: a non-text key refuses it.
    AnyDictionary withNumberKey = json(R"({"type": "comment"})");
    withNumberKey.set(Foundation::AnyHashable(std::int64_t(1)), "x");
    EXPECT_EQ(UserNotificationMapper::notification(withNumberKey, "push"), nullptr);
}

TEST(UserNotificationMapperTest, UserInfoWithoutAJSONFormGivesNothingForAnyIdentifier) {
    AnyDictionary userInfo = json(R"({"type": "comment", "body": "b"})");
    // A date has no JSON form. Without this entry "shareToFeed" would accept the dictionary, as it
    // ignores the contents, and "push" would find a valid type, so the date is what makes them
    // fail.
    userInfo.set("date", Foundation::AnyValue(Foundation::Date{0}));
    for (std::string_view identifier : {"shareToFeed", "bookmarkStatusChanged", "push"}) {
        SCOPED_TRACE(identifier);
        EXPECT_EQ(UserNotificationMapper::notification(userInfo, identifier), nullptr);
    }
}

} // namespace
