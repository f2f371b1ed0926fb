// The push parser on random user-info dictionaries built from the bytes: keys from the payload's
// vocabulary or arbitrary, of any hashable kind; values of every kind, nested. It must never stop
// or throw, and whatever it yields must hold a kind and the payload case that kind maps to.
#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/RemoteNotification.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using TesselAppBase::RemoteNotification;

// Traps by itself instead of using assert, so the checks stay active in builds that define NDEBUG.
void check(bool condition) {
    if (!condition) __builtin_trap();
}

// A forward-only cursor over the fuzzer's input, which it borrows and does not copy. The
// generators below share one instance by reference, so each takes up where the last one stopped.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    // Past the end this yields 0 without moving, so a generator caught halfway through a value can
    // still finish it.
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    // The first byte gives a length of 0 to 23. The text comes out shorter if the input ends
    // first, and its bytes need not be valid UTF-8.
    std::string text() {
        const std::size_t length = next() % 24;
        std::string out;
        for (std::size_t i = 0; i < length && !empty(); ++i) out.push_back(static_cast<char>(next()));
        return out;
    }
    // Reads eight bytes, highest first, and an input that runs out fills the low bytes with zeros:
    // a lone remaining 0x01 gives 0x0100000000000000. Shifting an unsigned value avoids signed
    // overflow, and a first byte of 0x80 or more gives a negative result.
    std::int64_t integer() {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) value = (value << 8) | next();
        return static_cast<std::int64_t>(value);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

constexpr std::string_view keyWords[] = {
    "type", "notification_id", "foreground", "aps", "content-available", "category", "recipe_id", "resource_id",
    "tip_id", "read_resource_id", "comment_id", "thread_root_comment_id", "commentable_id", "commentable_type",
    "cursor", "is_reply", "comment_label", "comment", "new_follower", "recipe_bookmark", "system",
};
constexpr std::string_view valueWords[] = {
    "chime/counts_update", "comment", "congratulations", "cooksnapped_recipe_gets_bookmarked",
    "cooksnapped_recipe_gets_new_cooksnap", "cooksnapped_recipe_gets_noticed", "cooksnap_reminder",
    "friend_claimed_premium_referral", "linked_tip_to_recipe", "mentioned_in_comment", "mentioned_in_recipe",
    "moderation_message", "read_resource", "recipe_reacters", "tip_reacters", "Recipe", "Tip", "Cooksnap",
    "unknown", "feedback", "cooksnap", "true", "false", "1", "0", "-9223372036854775808", "9223372036854775808",
    " 42 ", "+7", "",
};

// Five of the eight choices draw from keyWords, so the parser often meets keys it may look up; the
// others give arbitrary text, integers and booleans.
Foundation::AnyHashable key(Bytes& bytes) {
    const std::uint8_t choice = bytes.next();
    switch (choice % 8) {
    case 0:
        return Foundation::AnyHashable(bytes.text());
    case 1:
        return Foundation::AnyHashable(bytes.integer());
    case 2:
        // The top bit is free to pick the boolean because the low three bits chose the case: 2
        // gives false, 130 gives true.
        return Foundation::AnyHashable((choice & 0x80) != 0);
    default:
        return Foundation::AnyHashable(keyWords[bytes.next() % std::size(keyWords)]);
    }
}

// Declared ahead because value and dictionary call each other.
Foundation::AnyDictionary dictionary(Bytes& bytes, int depth);

// Four of the ten choices draw from valueWords. With the input used up, choice 0 leads to an empty
// text, so recursion also ends quickly then.
Foundation::AnyValue value(Bytes& bytes, int depth) {
    const std::uint8_t choice = bytes.next();
    switch (choice % 10) {
    case 0:
        return Foundation::AnyValue(bytes.text());
    case 1:
        return Foundation::AnyValue(bytes.integer());
    case 2:
        return Foundation::AnyValue((choice & 0x80) != 0);
    case 3:
        return Foundation::AnyValue(static_cast<double>(bytes.integer()) / 3.0);
    case 4:
        return Foundation::AnyValue(nullptr);
    case 5:
        // The top dictionary's values have depth 0 and each nesting adds one. At depth 3 a null
        // stands in for a further dictionary, which bounds the recursion whatever the bytes say.
        if (depth < 3) return Foundation::AnyValue(dictionary(bytes, depth + 1));
        return Foundation::AnyValue(nullptr);
    case 6: {
        Foundation::AnyValue::Array list;
        // At depth 3 the list stays empty and no count byte is read; otherwise it holds up to
        // three values.
        const std::size_t count = depth < 3 ? bytes.next() % 4 : 0;
        for (std::size_t i = 0; i < count; ++i) list.push_back(value(bytes, depth + 1));
        return Foundation::AnyValue(std::move(list));
    }
    default:
        return Foundation::AnyValue(valueWords[bytes.next() % std::size(valueWords)]);
    }
}

Foundation::AnyDictionary dictionary(Bytes& bytes, int depth) {
    Foundation::AnyDictionary out;
    const std::size_t count = bytes.next() % 16;
    // The input is tested only between entries, so one already begun is completed with zeros. The
    // count, at most 15, limits how many times set is called.
    for (std::size_t i = 0; i < count && !bytes.empty(); ++i) out.set(key(bytes), value(bytes, depth));
    return out;
}

// The payload case each kind maps to, by position in Payload.
std::size_t expectedPayloadIndex(RemoteNotification::NotificationType type) {
    using T = RemoteNotification::NotificationType;
    // Both comment kinds share index 1, while the other kinds have one each. A change in the order
    // of the payload's alternatives must be repeated here.
    switch (type) {
    case T::chime: return 0;
    case T::comment: case T::mentionedInComment: return 1;
    case T::congratulations: return 2;
    case T::cooksnapReminder: return 3;
    case T::linkedTipToRecipe: return 4;
    case T::moderationMessage: return 5;
    case T::readResource: return 6;
    case T::mentionedInRecipe: return 7;
    case T::recipeReacters: return 8;
    case T::tipReacters: return 9;
    case T::cooksnappedRecipeGetsBookmarked: return 10;
    case T::cooksnappedRecipeGetsNewCooksnap: return 11;
    case T::cooksnappedRecipeGetsNoticed: return 12;
    case T::friendClaimedPremiumReferral: return 13;
    }
    // Reached only by a kind the switch does not list; 99 equals none of the indexes above, so it
    // cannot pass for one of them.
    return 99;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const Foundation::AnyDictionary userInfo = dictionary(bytes, 0);

    const auto parsed = RemoteNotification::notification(userInfo);
    const auto direct = RemoteNotification::fromJsonNotification(userInfo);
    const Foundation::AnyValue* type = userInfo.find(RemoteNotification::Keys::type);
    // A type counts as known only if it is present, holds a string and that string is a raw value
    // of the enumeration. A number or boolean under the same key does not.
    const bool hasKnownType = type != nullptr && type->string() != nullptr &&
                              RemoteNotification::NotificationType::fromRawValue(*type->string()).has_value();

    check(direct.has_value() == hasKnownType);
    // This entry point also demands that the keys are all strings: a known type beside an integer
    // key gives a direct result but no parsed one.
    check(parsed.has_value() == (hasKnownType && userInfo.hasOnlyStringKeys()));
    if (direct) {
        check(direct->type().has_value() && direct->payload().has_value());
        // The line before has established that both optionals are filled, so they can be
        // dereferenced here.
        check(direct->payload()->index() == expectedPayloadIndex(*direct->type()));
        check(direct->identifier().empty() && direct->body().empty());
        check(direct->shouldRemainInNotificationCenter());
        if (parsed) {
            // Where both entry points accept the dictionary, they must agree on its content.
            check(parsed->payload() == direct->payload());
            check(parsed->notificationID() == direct->notificationID());
        }
    }
    return 0;
}
