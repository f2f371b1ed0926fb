/*
 * Turns the flat text values of a push payload into a Comment, and holds the two tables that tie
 * comment labels and commentable types to their raw texts. The parser starts from a default
 * Comment and overwrites a field only when its key holds text, so a partial payload still gives a
 * complete value. File-local helpers do the lookup and the number reading, and each table serves
 * both directions of its conversion.
 */
#include "TesselAppBase/Main/Utilities/Notifications/RemoteNotification.hpp"

#include "Outside/Entityset/String+Conversions.hpp"
#include "Platform/Base/RawEnum.hpp"

#include <string>

namespace TesselAppBase {

namespace {

using Comment = RemoteNotification::Comment;

// Payload text is matched against these strings, so changing one makes pushes that still carry the
// old text read as unknown.
constexpr auto commentLabelRawValues = Base::rawValueTable<Comment::CommentLabel, std::string_view>({
    {Comment::CommentLabel::unknown, "unknown"},
    {Comment::CommentLabel::feedback, "feedback"},
    {Comment::CommentLabel::cooksnap, "cooksnap"},
});
// Stops the build when the table is not one to one, since the lookup from text back to label
// relies on it.
static_assert(commentLabelRawValues.isOneToOne());

constexpr auto commentableTypeRawValues = Base::rawValueTable<Comment::CommentableType, std::string_view>({
    {Comment::CommentableType::recipe, "Recipe"},
    {Comment::CommentableType::tip, "Tip"},
    {Comment::CommentableType::cooksnap, "Cooksnap"},
    {Comment::CommentableType::unknown, "unknown"},
});
static_assert(commentableTypeRawValues.isOneToOne());

// Payload keys of a comment push (the coded form uses the field names instead).
struct CommentPayloadKeys {
    static constexpr std::string_view commentId = "comment_id";
    static constexpr std::string_view rootCommentId = "thread_root_comment_id";
    static constexpr std::string_view commentableId = "commentable_id";
    static constexpr std::string_view commentableType = "commentable_type";
    static constexpr std::string_view cursor = "cursor";
    static constexpr std::string_view isReply = "is_reply";
    static constexpr std::string_view commentLabel = "comment_label";
};

// Null both for a missing key and for a value that is not text, so callers treat the two alike:
// the text "42" is read, the number 42 counts as missing.
const std::string* commentTextOf(const Foundation::AnyDictionary& payload, std::string_view key) {
    const Foundation::AnyValue* value = payload.find(key);
    return value != nullptr ? value->string() : nullptr;
}

// A missing id comes back as 0, so callers cannot tell it from an id sent as "0".
std::int64_t commentIdOf(const Foundation::AnyDictionary& payload, std::string_view key) {
    const std::string* text = commentTextOf(payload, key);
    return text != nullptr ? Entityset::intValue(*text, 0) : 0;
}

} // namespace

std::string_view RemoteNotification::Comment::CommentLabel::rawValue() const {
    return commentLabelRawValues.rawValue(*this);
}

std::optional<RemoteNotification::Comment::CommentLabel> RemoteNotification::Comment::CommentLabel::fromRawValue(
    std::string_view raw) {
    return commentLabelRawValues.fromRawValue(raw);
}

std::string_view RemoteNotification::Comment::CommentableType::rawValue() const {
    return commentableTypeRawValues.rawValue(*this);
}

std::optional<RemoteNotification::Comment::CommentableType>
RemoteNotification::Comment::CommentableType::fromRawValue(std::string_view raw) {
    return commentableTypeRawValues.fromRawValue(raw);
}

RemoteNotification::Comment RemoteNotification::Comment::fromJsonNotification(const Foundation::AnyDictionary& payload) {
    using Keys = CommentPayloadKeys;
    Comment comment;
    comment.commentID_ = commentIdOf(payload, Keys::commentId);
    // Unlike the other ids, this one keeps absence apart from 0: without text the optional stays
    // empty, while text sets it.
    if (const std::string* text = commentTextOf(payload, Keys::rootCommentId))
        comment.rootCommentID_ = Entityset::intValue(*text, 0);
    comment.commentableId_ = commentIdOf(payload, Keys::commentableId);
    if (const std::string* text = commentTextOf(payload, Keys::cursor)) comment.cursor_ = *text;
    if (const std::string* text = commentTextOf(payload, Keys::isReply)) comment.isReply_ = Entityset::boolValue(*text);
    // A label text the table does not know ends up the same as a missing one, so a new kind of
    // label does not make the push unreadable.
    if (const std::string* text = commentTextOf(payload, Keys::commentLabel))
        comment.commentLabel_ = CommentLabel::fromRawValue(*text).value_or(CommentLabel::unknown);
    if (const std::string* text = commentTextOf(payload, Keys::commentableType))
        comment.commentableType_ = CommentableType::fromRawValue(*text).value_or(CommentableType::unknown);
    return comment;
}

} // namespace TesselAppBase
