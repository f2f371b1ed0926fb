/*
 * Turns request text into the notification objects the service works on, and the content handed
 * back into output text. Decoding parses the whole text first, then walks from the root object
 * into the content and throws at the first value of the wrong kind, so a request is built after
 * all checks have passed. Encoding also writes attachments, a field that decoding does not read.
 * Neither direction keeps state between calls.
 */
#include "TesselNotificationServiceExtension/Runner/NotificationRequestJSON.hpp"

#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/Coding/JSONSerializationError.hpp"
#include "Platform/UserNotifications/UNMutableNotificationContent.hpp"

#include <utility>

namespace NotificationServiceRunner {

namespace {

using Foundation::AnyDictionary;
using Foundation::AnyValue;
using Foundation::JSONSerializationError;

// Being noreturn lets callers use a pointer straight after testing it. The message reaches the
// user through the runner's catch block.
[[noreturn]] void refuse(const std::string& message) { throw JSONSerializationError(message); }

// The reference points into value, which must outlive it; decode keeps root in a local for that
// reason.
const AnyDictionary& object(const AnyValue& value, const std::string& what) {
    const AnyDictionary* dictionary = value.dictionary();
    if (!dictionary) refuse(what + " is not an object");
    return *dictionary;
}

// The text under key, or empty when it is missing.
std::string text(const AnyDictionary& dictionary, std::string_view key) {
    const AnyValue* value = dictionary.find(key);
    // JSON null counts as missing, so "title": null gives an empty title, while "title": 3 is
    // refused.
    if (!value || value->isNull()) return {};
    const std::string* string = value->string();
    if (!string) refuse("\"" + std::string(key) + "\" is not text");
    return *string;
}

} // namespace

std::shared_ptr<const UserNotifications::UNNotificationRequest> NotificationRequestJSON::decode(std::string_view json) {
    const AnyValue root = Foundation::JSONSerialization::jsonObject(json);
    const AnyDictionary& request = object(root, "the request");
    std::string identifier = text(request, "identifier");
    // A missing, null or "" identifier arrives here as empty text, so one test refuses all three.
    if (identifier.empty()) refuse("the request has no \"identifier\"");
    const AnyValue* contentValue = request.find("content");
    if (!contentValue) refuse("the request has no \"content\"");
    const AnyDictionary& fields = object(*contentValue, "\"content\"");

    UserNotifications::UNMutableNotificationContent content;
    content.setTitle(text(fields, "title"));
    content.setSubtitle(text(fields, "subtitle"));
    content.setBody(text(fields, "body"));
    content.setThreadIdentifier(text(fields, "threadIdentifier"));
    content.setCategoryIdentifier(text(fields, "categoryIdentifier"));
    // A missing or null badge stays unset instead of becoming 0, which lets encode leave it out.
    if (const AnyValue* badge = fields.find("badge"); badge && !badge->isNull()) {
        const std::optional<std::int64_t> number = badge->int64Value();
        if (!number) refuse("\"badge\" is not an integer");
        content.setBadge(number);
    }
    if (const AnyValue* userInfo = fields.find("userInfo"); userInfo && !userInfo->isNull())
        content.setUserInfo(object(*userInfo, "\"userInfo\""));
    return std::make_shared<const UserNotifications::UNNotificationRequest>(std::move(identifier), content, nullptr);
}

std::string NotificationRequestJSON::encode(const UserNotifications::UNNotificationContent& content) {
    AnyValue::Array attachments;
    attachments.reserve(content.attachments().size());
    for (const auto& attachment : content.attachments()) {
        attachments.emplace_back(AnyDictionary{
            {"identifier", attachment->identifier()},
            {"url", attachment->url().absoluteString()},
            {"path", attachment->url().path()},
            {"type", attachment->type()},
        });
    }
    AnyDictionary fields{
        {"title", content.title()},
        {"subtitle", content.subtitle()},
        {"body", content.body()},
        {"threadIdentifier", content.threadIdentifier()},
        {"categoryIdentifier", content.categoryIdentifier()},
    };
    if (content.badge()) fields.set("badge", *content.badge());
    fields.set("userInfo", content.userInfo());
    // Written even when empty, so a reader finds [] and not a missing key.
    fields.set("attachments", std::move(attachments));
    // The view refers to a temporary, so its bytes are copied before the statement ends.
    return std::string(Foundation::JSONSerialization::data(AnyValue(std::move(fields))).stringView());
}

} // namespace NotificationServiceRunner
