/*
 * Tests local notifications from their identifiers to their coded form and displayed text. Each
 * kind has an identifier, a body and two display flags, and encoded() turns it into a dictionary
 * that can be decoded again. The tests check those values by table, then the strictness of
 * decoding, then what encoded() does when the form is not an object or cannot be written. The last
 * test swaps in a resource bundle with two languages and changes the region of a shared session
 * store, which it has to restore at the end.
 */
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "TesselAppBase/Main/Utilities/EncodableUserNotification.hpp"
#include "TesselAppBase/Main/Utilities/LocalNotificationIdentifier.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/BookmarkStatusChangedLocalNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/CommentFailedLocalNotification.hpp"
#include "TesselResources/Main/R.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/ShareToFeedLocalNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/SharingImageSavedForWhatsAppLocalNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/SharingImageSavedLocalNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/SharingLinkCopiedLocalNotification.hpp"
#include "TesselAppBase/Tests/Support/RecordingCrashlytics.hpp"

#include "Frameworks/Core/Main/Session/SessionDataStore.hpp"
#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "TesselResources/Testing/ScopedResourcesBundle.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "TesselAppBase/Main/Errors/UnexpectedErrorRecorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace TesselAppBase;
namespace Texts = TesselResources::R::string::localizable;
using Foundation::AnyDictionary;

// Dereferences the result unchecked, so the text passed in must be a valid JSON object.
AnyDictionary json(std::string_view text) {
    return *Foundation::JSONSerialization::jsonObject(text).dictionary();
}

// Builds a comment from a payload in which numbers and booleans are given as text. The root id is
// added only on request, so that both the present and the absent form can be coded.
RemoteNotification::Comment sampleComment(bool withRoot) {
    AnyDictionary payload = json(R"({"comment_id": "12", "commentable_id": "34", "cursor": "cur",
        "is_reply": "true", "comment_label": "cooksnap", "commentable_type": "Recipe"})");
    if (withRoot) payload.set("thread_root_comment_id", "9");
    return RemoteNotification::Comment::fromJsonNotification(payload);
}

// Takes the JSON text through bytes to the decoder and lets DecodingError reach the caller, which
// the refusal tests rely on.
template <class T>
T decoded(std::string_view text) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(text));
}

TEST(LocalNotificationIdentifierTest, RawValuesMatchExactly) {
    std::set<std::string_view> seen;
    for (LocalNotificationIdentifier identifier : LocalNotificationIdentifier::allCases()) {
        const std::string raw(identifier.rawValue());
        SCOPED_TRACE(raw);
        // A failed insert means that two identifiers share a raw value. The set holds views, so
        // the raw text has to outlive the loop's copy of the identifier.
        EXPECT_TRUE(seen.insert(identifier.rawValue()).second);
        EXPECT_EQ(LocalNotificationIdentifier::fromRawValue(raw), identifier);
        std::string lower = raw;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string capital = raw;
        capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
        // A raw value already in lower case would match itself, so the check is skipped for it.
        // The capitalised form has no such guard, so each raw value must begin with a lower-case
        // letter.
        if (lower != raw) {
            EXPECT_FALSE(LocalNotificationIdentifier::fromRawValue(lower));
        }
        EXPECT_FALSE(LocalNotificationIdentifier::fromRawValue(capital));
        EXPECT_FALSE(LocalNotificationIdentifier::fromRawValue(raw + " "));
    }
    // Has to change together with the number of cases; a new identifier also needs its row in the
    // table of kinds below.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_FALSE(LocalNotificationIdentifier::fromRawValue(""));
    // One raw value begins with another.
    EXPECT_EQ(LocalNotificationIdentifier::fromRawValue("sharingImageSavedForWhatsApp"),
              LocalNotificationIdentifier::sharingImageSavedForWhatsApp);
    EXPECT_EQ(LocalNotificationIdentifier::fromRawValue("sharingImageSaved"),
              LocalNotificationIdentifier::sharingImageSaved);

    // Coded as its raw text.
    EXPECT_EQ(decoded<LocalNotificationIdentifier>(R"("shareToFeed")"), LocalNotificationIdentifier::shareToFeed);
    // Decoding applies the same exact match: a capital first letter makes it throw instead of
    // giving a default.
    EXPECT_THROW(decoded<LocalNotificationIdentifier>(R"("ShareToFeed")"), Foundation::DecodingError);
}

TEST(LocalNotificationsTest, EachKindPresentsItselfAsItsRowSays) {
    // One expected row per notification. The field encodedKeys counts the top-level keys of the
    // coded form: 2 for a failed comment (the comment and its flag), 1 for a bookmark change (its
    // body) and 0 for kinds without fields.
    struct Case {
        std::shared_ptr<const UserNotification> notification;
        LocalNotificationIdentifier identifier;
        std::string body;
        bool showInForeground;
        bool remainInNotificationCenter;
        std::size_t encodedKeys;
    };
    // The comment rows differ in their second argument, which decides whether the notification
    // shows in the foreground. The bookmark rows differ in their flag, which selects the body
    // text.
    const Case cases[] = {
        {std::make_shared<CommentFailedLocalNotification>(sampleComment(false), false),
         LocalNotificationIdentifier::commentFailed,
         Texts::notificationCenter_quickAction_cookingLogComment_failedToSend_title(), false, true, 2},
        {std::make_shared<CommentFailedLocalNotification>(sampleComment(true), true),
         LocalNotificationIdentifier::commentFailed,
         Texts::notificationCenter_quickAction_cookingLogComment_failedToSend_title(), true, true, 2},
        {std::make_shared<ShareToFeedLocalNotification>(), LocalNotificationIdentifier::shareToFeed,
         Texts::photo_comment_shared_on_feed(), true, false, 0},
        {std::make_shared<SharingImageSavedLocalNotification>(), LocalNotificationIdentifier::sharingImageSaved,
         Texts::sharing_notification_imageSaved(), true, false, 0},
        {std::make_shared<SharingImageSavedForWhatsAppLocalNotification>(),
         LocalNotificationIdentifier::sharingImageSavedForWhatsApp,
         Texts::sharing_notification_imageSavedForWhatsApp(), true, false, 0},
        {std::make_shared<SharingLinkCopiedLocalNotification>(), LocalNotificationIdentifier::sharingLinkCopied,
         Texts::sharing_notification_linkCopied(), true, false, 0},
        {std::make_shared<BookmarkStatusChangedLocalNotification>(true),
         LocalNotificationIdentifier::bookmarkStatusChanged, Texts::saved_notification_addedToSaved(), true, false,
         1},
        {std::make_shared<BookmarkStatusChangedLocalNotification>(false),
         LocalNotificationIdentifier::bookmarkStatusChanged, Texts::saved_alertAction_removeFromSaved(), true, false,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notification->identifier());
        EXPECT_EQ(c.notification->identifier(), c.identifier.rawValue());
        // The identifier is plain text on the notification, so it is also turned back into a case
        // to prove that a receiver can recognise the kind.
        EXPECT_EQ(LocalNotificationIdentifier::fromRawValue(c.notification->identifier()), c.identifier);
        EXPECT_EQ(c.notification->body(), c.body);
        EXPECT_EQ(c.notification->shouldShowInForeground(), c.showInForeground);
        EXPECT_EQ(c.notification->shouldRemainInNotificationCenter(), c.remainInNotificationCenter);
        // A field-less kind encodes to an empty dictionary, not to nothing.
        const auto userInfo = c.notification->encoded();
        // Stops before the dereference below, which would be undefined on an empty optional.
        ASSERT_TRUE(userInfo.has_value());
        EXPECT_EQ(userInfo->size(), c.encodedKeys);
    }
}

TEST(LocalNotificationsTest, CommentFailedRoundTripsThroughItsJSONForm) {
    // The two loops give four combinations, so the optional root id and the flag are shown not to
    // affect each other.
    for (bool withRoot : {false, true}) {
        for (bool foreground : {false, true}) {
            const CommentFailedLocalNotification original(sampleComment(withRoot), foreground);
            const AnyDictionary userInfo = *original.encoded();
            const Foundation::AnyValue* flag = userInfo.find("shouldShowInForeground");
            ASSERT_NE(flag, nullptr);
            // The flag is read as a boolean value, the only type the decoder accepts for it, as
            // the strict test below shows.
            EXPECT_EQ(flag->boolValue(), foreground);
            const Foundation::AnyDictionary* comment = userInfo.find("commentNotification")->dictionary();
            ASSERT_NE(comment, nullptr);
            // Without a root comment the key is left out altogether, not written with a null
            // value.
            EXPECT_EQ(comment->contains("rootCommentID"), withRoot);
            EXPECT_EQ(*comment->find("commentableType")->string(), "Recipe");

            // Goes through real JSON bytes instead of decoding the dictionary directly, so values
            // that do not survive serialisation would show up.
            const auto back = Foundation::JSONDecoder().decode<CommentFailedLocalNotification>(
                Foundation::JSONSerialization::data(Foundation::AnyValue(userInfo)));
            EXPECT_EQ(back.commentNotification(), original.commentNotification());
            EXPECT_EQ(back.shouldShowInForeground(), foreground);
        }
    }
}

TEST(LocalNotificationsTest, CommentFailedDecodesStrictly) {
    // Complete enough to decode although it has no rootCommentID and an empty cursor. The accepted
    // case below uses it too, so the refusals built on it stem from the flag alone.
    const std::string comment = R"({"commentID": 1, "commentableId": 2, "commentableType": "Tip", "cursor": "",
        "isReply": false, "commentLabel": "feedback"})";
    // In order: flag missing, comment missing, flag as text, as null and as the number 1, comment
    // null, and comment without most of its fields. There is no default and no conversion, so 1
    // does not pass for true.
    const std::string refused[] = {
        R"({"commentNotification": )" + comment + "}",
        R"({"shouldShowInForeground": true})",
        R"({"commentNotification": )" + comment + R"(, "shouldShowInForeground": "true"})",
        R"({"commentNotification": )" + comment + R"(, "shouldShowInForeground": null})",
        R"({"commentNotification": )" + comment + R"(, "shouldShowInForeground": 1})",
        R"({"commentNotification": null, "shouldShowInForeground": true})",
        R"({"commentNotification": {"commentID": 1}, "shouldShowInForeground": true})",
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        EXPECT_THROW(decoded<CommentFailedLocalNotification>(text), Foundation::DecodingError);
    }
    // The same comment with a proper boolean decodes, and the unknown key "other" is ignored.
    const auto accepted = decoded<CommentFailedLocalNotification>(
        R"({"commentNotification": )" + comment + R"(, "shouldShowInForeground": true, "other": [1]})");
    EXPECT_TRUE(accepted.shouldShowInForeground());
    EXPECT_EQ(accepted.commentNotification().commentableType(), RemoteNotification::Comment::CommentableType::tip);
}

TEST(LocalNotificationsTest, FieldlessKindsDecodeFromAnything) {
    // The second text uses keys of other kinds with unfitting values. Decoding must still succeed,
    // as these kinds read no keys at all.
    for (std::string_view text : {"{}", R"({"body": 1, "commentNotification": null})"}) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(decoded<ShareToFeedLocalNotification>(text));
        EXPECT_NO_THROW(decoded<SharingImageSavedLocalNotification>(text));
        EXPECT_NO_THROW(decoded<SharingImageSavedForWhatsAppLocalNotification>(text));
        EXPECT_NO_THROW(decoded<SharingLinkCopiedLocalNotification>(text));
    }
}

TEST(LocalNotificationsTest, BookmarkStatusKeepsItsBodyThroughCoding) {
    const BookmarkStatusChangedLocalNotification saved(true);
    const AnyDictionary userInfo = *saved.encoded();
    // The coded form carries the finished text and not the flag that selected it, so the saved
    // state cannot be read back directly.
    EXPECT_EQ(userInfo, (AnyDictionary{{"body", saved.body()}}));

    // Any text is taken as the body, even one that matches no resource string, while the
    // identifier comes from the type and not from the data.
    const auto back = decoded<BookmarkStatusChangedLocalNotification>(R"({"body": "Saved!", "extra": true})");
    EXPECT_EQ(back.body(), "Saved!");
    EXPECT_EQ(back.identifier(), "bookmarkStatusChanged");
    // The body is required and must be a string: neither a missing key nor a number is replaced by
    // a default text.
    EXPECT_THROW(decoded<BookmarkStatusChangedLocalNotification>("{}"), Foundation::DecodingError);
    EXPECT_THROW(decoded<BookmarkStatusChangedLocalNotification>(R"({"body": 3})"), Foundation::DecodingError);
}

// Notifications whose coded forms are not objects, or cannot be written.
struct ListNotification final : EncodableUserNotification<ListNotification> {
    std::string identifier() const override { return "list"; }
    std::string body() const override { return {}; }
    bool shouldShowInForeground() const override { return false; }
    bool shouldRemainInNotificationCenter() const override { return false; }
    void encode(Foundation::Encoder& encoder) const {
        // An unkeyed container makes the top level an array, which cannot serve as a dictionary of
        // user info.
        auto list = encoder.unkeyedContainer();
        list.encode(std::string("a"));
    }
};

struct BareNotification final : EncodableUserNotification<BareNotification> {
    std::string identifier() const override { return "bare"; }
    std::string body() const override { return {}; }
    bool shouldShowInForeground() const override { return false; }
    bool shouldRemainInNotificationCenter() const override { return false; }
    // Encodes to a bare number at the top level, valid as a value but again no dictionary.
    void encode(Foundation::Encoder& encoder) const { encoder.singleValueContainer().encode(5); }
};

struct UnencodableNotification final : EncodableUserNotification<UnencodableNotification> {
    // JSON has no notation for NaN, so writing this field makes the encoding fail, unlike the two
    // types above, which encode well but to the wrong shape.
    double ratio = std::nan("");
    std::string identifier() const override { return "nan"; }
    std::string body() const override { return {}; }
    bool shouldShowInForeground() const override { return false; }
    bool shouldRemainInNotificationCenter() const override { return false; }
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("ratio", &UnencodableNotification::ratio));
};

// Installs a recording crash reporter and an assertion recorder for each test. Both are members,
// and the test framework builds a new fixture per test, so the counts start from nothing each
// time.
class DefaultEncodingTest : public testing::Test {
protected:
    // Members are constructed before SetUp() runs, so the recorder exists by the time it is handed
    // over. Without this call the errors would not reach the recorder that the tests inspect.
    void SetUp() override { UnexpectedErrorRecorder::initialize(crashlytics); }

    Base::Testing::AssertionRecorder assertions;
    std::shared_ptr<TesselAppBaseTests::RecordingCrashlytics> crashlytics =
        std::make_shared<TesselAppBaseTests::RecordingCrashlytics>();
};

TEST_F(DefaultEncodingTest, AFormThatIsNoObjectGivesNothingSilently) {
    EXPECT_FALSE(ListNotification().encoded().has_value());
    EXPECT_FALSE(BareNotification().encoded().has_value());
    // Both lists must stay empty: a form of the wrong shape is an ordinary empty result, not an
    // error to report.
    EXPECT_TRUE(crashlytics->errors.empty());
    EXPECT_TRUE(assertions.messages().empty());
}

TEST_F(DefaultEncodingTest, AFailureGivesNothingAndIsRecordedOnce) {
    EXPECT_FALSE(UnencodableNotification().encoded().has_value());
    const auto errors = crashlytics->nsErrors();
    // Exactly one entry, so the failure is not reported again on its way up. The assertion also
    // guards the index below.
    ASSERT_EQ(errors.size(), 1u);
    ASSERT_NE(errors[0], nullptr);
    EXPECT_EQ(errors[0]->domain(), "UserNotificationEncoding");
    EXPECT_EQ(errors[0]->code(), 0);
    const Foundation::AnyValue* message = errors[0]->userInfo().find("message");
    // The message is checked in steps, first the key and then its type, because each pointer is
    // dereferenced by the next check.
    ASSERT_NE(message, nullptr);
    ASSERT_NE(message->string(), nullptr);
    EXPECT_FALSE(message->string()->empty());
#ifndef NDEBUG
    // In builds with assertions on, the failure also raises one assertion with the same message as
    // the recorded error.
    EXPECT_EQ(assertions.messages(), std::vector<std::string>{*message->string()});
#endif
}

// A bundle with English and German texts for two keys, in a fresh temporary folder.
class TwoLanguageBundle {
public:
    // Lays out the folder as a bundle: an Info.plist that names English as the development region,
    // and one strings file in each language folder. The member initialisers have already set root_
    // when this body writes through it.
    TwoLanguageBundle() {
        write("Info.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                            "<key>CFBundleDevelopmentRegion</key><string>en</string></dict></plist>");
        write("en.lproj/Localizable.strings", "\"sharing_notification_linkCopied\" = \"Link copied\";\n"
                                              "\"saved_notification_addedToSaved\" = \"Saved\";\n");
        write("de.lproj/Localizable.strings", "\"sharing_notification_linkCopied\" = \"Link kopiert\";\n"
                                              "\"saved_notification_addedToSaved\" = \"Gespeichert\";\n");
    }
    std::shared_ptr<Foundation::Bundle> bundle() const { return Foundation::Bundle::withPath(root_.string()); }

private:
    void write(const std::string& relative, std::string_view text) const {
        // Creates the language folder first, because an output stream does not create missing
        // directories and would fail without a word.
        std::filesystem::create_directories((root_ / relative).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of the statement,
        // before a bundle reads the file.
        std::ofstream(root_ / relative) << text;
    }
    Foundation::Testing::TemporaryDirectory folder_{"NotificationTexts"};
    // Built from folder_, so it must stay declared after it; members are initialised in order of
    // declaration.
    std::filesystem::path root_ = folder_ / "Texts.bundle";
};

Core::SessionDataStore& sessionStore() {
    // The shared store is made once while user defaults persist under a scratch folder.
    static Foundation::Testing::ScopedUserDefaults scratch;
    // Must come after the scratch defaults above, since function statics are initialised in the
    // order the code reaches them. Reversed, the store would be first requested while the ordinary
    // defaults were still in use.
    static Core::SessionDataStore& store = *Core::SessionDataStore::shared();
    return store;
}

TEST(LocalNotificationTextsTest, BodiesFollowTheLanguageOfEachRead) {
    Core::SessionDataStore& store = sessionStore();
    const TwoLanguageBundle texts;
    // Declared after texts, so it is destroyed first, while the folder behind the bundle still
    // exists.
    const TesselResources::Testing::ScopedResourcesBundle resources(texts.bundle());

    const SharingLinkCopiedLocalNotification linkCopied;
    store.setRegion(Core::Region::de);
    // Made while the region is German, so its body is looked up now. The link notification was
    // made before any region was set and looks its text up on each call to body().
    const BookmarkStatusChangedLocalNotification savedInGerman(true);
    EXPECT_EQ(linkCopied.body(), "Link kopiert");
    store.setRegion(Core::Region::us);
    EXPECT_EQ(linkCopied.body(), "Link copied");
    // The bookmark notification's text was fixed when it was made.
    EXPECT_EQ(savedInGerman.body(), "Gespeichert");
    // A new bookmark notification takes the current language, so the German text above belongs to
    // that one object and is not cached for the kind.
    EXPECT_EQ(BookmarkStatusChangedLocalNotification(true).body(), "Saved");
    // The store is shared by the whole process, so the region is put back to keep later tests from
    // running under the one set here.
    store.setRegion(Core::Region::default_());
}

} // namespace
