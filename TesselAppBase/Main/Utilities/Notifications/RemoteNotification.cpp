/*
 * Turns the untyped dictionary of a push into a RemoteNotification. notification() checks the keys
 * and hands over to fromJsonNotification(), which reads the common fields, settles the type and
 * has payloadFor() build the part that depends on it. Values are expected as text, and the lookup
 * helpers treat any other kind of value as missing. A missing or unknown type rejects the push,
 * while the other fields read here fall back to an empty value, 0 or false.
 */
#include "TesselAppBase/Main/Utilities/Notifications/RemoteNotification.hpp"

#include "Outside/Entityset/String+Conversions.hpp"
#include "Platform/Base/Assertions.hpp"
#include "Platform/Base/RawEnum.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <string>

namespace TesselAppBase {

namespace {

using NotificationType = RemoteNotification::NotificationType;
using Category = RemoteNotification::Category;
using Payload = RemoteNotification::Payload;

// Each text has to equal what the push carries under its type key, which is not always the case's
// name: chime is "chime/counts_update". The table is also what defaultSupportedTypes() returns, so
// a new row is supported by default.
constexpr auto notificationTypeRawValues = Base::rawValueTable<NotificationType, std::string_view>({
    {NotificationType::chime, "chime/counts_update"},
    {NotificationType::comment, "comment"},
    {NotificationType::congratulations, "congratulations"},
    {NotificationType::cooksnappedRecipeGetsBookmarked, "cooksnapped_recipe_gets_bookmarked"},
    {NotificationType::cooksnappedRecipeGetsNewCooksnap, "cooksnapped_recipe_gets_new_cooksnap"},
    {NotificationType::cooksnappedRecipeGetsNoticed, "cooksnapped_recipe_gets_noticed"},
    {NotificationType::cooksnapReminder, "cooksnap_reminder"},
    {NotificationType::friendClaimedPremiumReferral, "friend_claimed_premium_referral"},
    {NotificationType::linkedTipToRecipe, "linked_tip_to_recipe"},
    {NotificationType::mentionedInComment, "mentioned_in_comment"},
    {NotificationType::mentionedInRecipe, "mentioned_in_recipe"},
    {NotificationType::moderationMessage, "moderation_message"},
    {NotificationType::readResource, "read_resource"},
    {NotificationType::recipeReacters, "recipe_reacters"},
    {NotificationType::tipReacters, "tip_reacters"},
});
// Adding or dropping a row stops the build until this count is changed too. A new type also needs
// a case in payloadFor(), which otherwise ends in fatalError().
static_assert(notificationTypeRawValues.size() == 15);
static_assert(notificationTypeRawValues.isOneToOne());

constexpr auto categoryRawValues = Base::rawValueTable<Category, std::string_view>({
    {Category::comment, "comment"},
});

// The text stored under key, or null when the key is missing or holds anything but text.
const std::string* textOf(const Foundation::AnyDictionary& dictionary, std::string_view key) {
    // The result points into the dictionary and is valid only as long as the dictionary stays
    // alive and unchanged.
    const Foundation::AnyValue* value = dictionary.find(key);
    return value != nullptr ? value->string() : nullptr;
}

// The integer of the text under key, 0 when it has none.
std::int64_t idOf(const Foundation::AnyDictionary& dictionary, std::string_view key) {
    // The text "42" gives 42, but a number value 42 is not text and gives 0. Callers therefore
    // cannot tell a missing id from a real 0.
    const std::string* text = textOf(dictionary, key);
    return text != nullptr ? Entityset::intValue(*text, 0) : 0;
}

// The boolean of the text under key; a missing text reads as "false".
bool flagOf(const Foundation::AnyDictionary& dictionary, std::string_view key) {
    const std::string* text = textOf(dictionary, key);
    return Entityset::boolValue(text != nullptr ? std::string_view(*text) : std::string_view("false"));
}

Payload::Counts chimeCounts(const Foundation::AnyDictionary& payload) {
    Payload::Counts counts;
    // The counts lie at the top level of the payload among its other keys, so every entry is
    // visited and those whose name is no ChimeType are passed over.
    for (const auto& [key, value] : payload) {
        const std::string* name = key.string();
        const std::string* text = value.string();
        if (name == nullptr || text == nullptr) continue;
        // A known name whose text holds no integer is still entered, as 0; a name the payload
        // lacks gets no entry.
        if (const auto kind = Entityset::ChimeType::fromRawValue(*name))
            counts.insert_or_assign(*kind, Entityset::intValue(*text, 0));
    }
    return counts;
}

} // namespace

std::string_view RemoteNotification::NotificationType::rawValue() const {
    return notificationTypeRawValues.rawValue(*this);
}

std::optional<RemoteNotification::NotificationType> RemoteNotification::NotificationType::fromRawValue(
    std::string_view raw) {
    return notificationTypeRawValues.fromRawValue(raw);
}

std::span<const RemoteNotification::NotificationType> RemoteNotification::NotificationType::defaultSupportedTypes() {
    return notificationTypeRawValues.allCases();
}

RemoteNotification::NotificationType RemoteNotification::NotificationType::decode(Foundation::Decoder& decoder) {
    const Foundation::SingleValueDecodingContainer container = decoder.singleValueContainer();
    const auto raw = container.decode<std::string>();
    // Decoding is stricter than reading a push: an unknown text throws here, whereas
    // fromJsonNotification() answers it with nullopt.
    if (const auto type = fromRawValue(raw)) return *type;
    throw container.dataCorruptedError("Cannot initialize NotificationType from invalid String value " + raw);
}

std::string_view RemoteNotification::Category::rawValue() const {
    return categoryRawValues.rawValue(*this);
}

std::optional<RemoteNotification::Category> RemoteNotification::Category::fromRawValue(std::string_view raw) {
    return categoryRawValues.fromRawValue(raw);
}

std::optional<RemoteNotification> RemoteNotification::notification(const Foundation::AnyDictionary& userInfo) {
    // fromJsonNotification() does not repeat this check for the outer dictionary, so a caller that
    // goes there directly skips it.
    if (!userInfo.hasOnlyStringKeys()) return std::nullopt;
    return fromJsonNotification(userInfo);
}

std::optional<RemoteNotification> RemoteNotification::fromJsonNotification(const Foundation::AnyDictionary& payload) {
    std::optional<std::int64_t> notificationID;
    // A missing id stays nullopt, while text that holds no integer becomes 0, so the two cases
    // remain distinct.
    if (const std::string* text = textOf(payload, Keys::notificationId)) notificationID = Entityset::intValue(*text, 0);

    const bool shouldShowInForeground = flagOf(payload, Keys::shouldShowInForeground);

    const Foundation::AnyDictionary* aps = nullptr;
    if (const Foundation::AnyValue* value = payload.find(Keys::aps)) {
        const Foundation::AnyDictionary* dictionary = value->dictionary();
        // An aps that is missing, is no dictionary or has a key that is not text leaves the
        // pointer null. The push is still accepted, but without a category and not as a background
        // update.
        if (dictionary != nullptr && dictionary->hasOnlyStringKeys()) aps = dictionary;
    }
    const bool isBackgroundUpdate = aps != nullptr && flagOf(*aps, ApsKeys::contentAvailable);

    const std::string* typeText = textOf(payload, Keys::type);
    // The type is required because payloadFor() cannot choose a payload without it.
    if (typeText == nullptr) return std::nullopt;
    const auto type = NotificationType::fromRawValue(*typeText);
    if (!type) return std::nullopt;

    std::optional<Category> category;
    // An unknown category does not reject the push: any text but "comment" leaves the category
    // empty.
    if (aps != nullptr)
        if (const std::string* text = textOf(*aps, ApsKeys::category)) category = Category::fromRawValue(*text);

    return RemoteNotification(notificationID, *type, isBackgroundUpdate, shouldShowInForeground,
                              payloadFor(*type, payload), category);
}

RemoteNotification::Payload RemoteNotification::payloadFor(NotificationType type,
                                                           const Foundation::AnyDictionary& payload) {
    // There is no default label, so the compiler can warn about a type that has no case.
    switch (type) {
    case NotificationType::chime:
        return Payload::chime(chimeCounts(payload));
    case NotificationType::comment:
    case NotificationType::mentionedInComment:
        // Both types yield the same kind of payload; the type stored beside it still tells a
        // mention from a plain comment.
        return Payload::comment(Comment::fromJsonNotification(payload));
    case NotificationType::congratulations:
        return Payload::congratulations(idOf(payload, Keys::recipeId));
    case NotificationType::cooksnapReminder:
        return Payload::cooksnapReminder(idOf(payload, Keys::recipeId));
    case NotificationType::linkedTipToRecipe:
        return Payload::linkedTipToRecipe(idOf(payload, Keys::recipeId));
    case NotificationType::mentionedInRecipe:
        return Payload::recipe(idOf(payload, Keys::recipeId));
    case NotificationType::recipeReacters:
        return Payload::recipeReacters(idOf(payload, Keys::recipeId));
    case NotificationType::moderationMessage:
        // This id comes from resourceId, so a recipeId in the same push is not looked at.
        return Payload::moderationMessage(idOf(payload, Keys::resourceId));
    case NotificationType::tipReacters:
        return Payload::tipReacters(idOf(payload, Keys::tipId));
    case NotificationType::readResource: {
        // Unlike the other ids this one stays text, and a missing one becomes an empty string.
        const std::string* text = textOf(payload, Keys::readResourceId);
        return Payload::readResource(text != nullptr ? *text : std::string());
    }
    // These last four take nothing from the payload: the type alone carries the message.
    case NotificationType::cooksnappedRecipeGetsBookmarked:
        return Payload::cooksnappedRecipeGetsBookmarked();
    case NotificationType::cooksnappedRecipeGetsNewCooksnap:
        return Payload::cooksnappedRecipeGetsNewCooksnap();
    case NotificationType::cooksnappedRecipeGetsNoticed:
        return Payload::cooksnappedRecipeGetsNoticed();
    case NotificationType::friendClaimedPremiumReferral:
        return Payload::friendClaimedPremiumReferral();
    }
    // Every named type has returned above, so only a value outside the enum gets here.
    Base::fatalError("Unknown notification type");
}

std::optional<Foundation::AnyDictionary> RemoteNotification::encoded() const {
    // Pushes are read but not written back: calling this ends the process, so code that encodes
    // notifications has to leave this kind out.
    Base::fatalError("Unreachable path");
}

} // namespace TesselAppBase
