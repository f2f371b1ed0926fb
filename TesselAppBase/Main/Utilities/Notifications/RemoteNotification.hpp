#pragma once

#include "Outside/Entityset/ChimeType.hpp"
#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/Foundation/Coding/CodingAccess.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "TesselAppBase/Main/Utilities/UserNotification.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace Foundation {
class Decoder;
}

namespace TesselAppBase {

// A push notification the app received, read from its user info by notification(from) or
// fromJsonNotification. The push payload is outside input: the parser reads only text values (and
// the platform part under "aps" as a dictionary), never throws and never stops.
class RemoteNotification final : public UserNotification {
public:
    // The kinds of push; the raw texts are also the names of push subscriptions.
    class NotificationType {
    public:
        enum Case : std::uint8_t {
            chime,
            comment,
            congratulations,
            cooksnappedRecipeGetsBookmarked,
            cooksnappedRecipeGetsNewCooksnap,
            cooksnappedRecipeGetsNoticed,
            cooksnapReminder,
            friendClaimedPremiumReferral,
            linkedTipToRecipe,
            mentionedInComment,
            mentionedInRecipe,
            moderationMessage,
            readResource,
            recipeReacters,
            tipReacters,
        };

        constexpr NotificationType(Case value) : value_(value) {}
        constexpr operator Case() const { return value_; }

        std::string_view rawValue() const;
        // Exact, case-sensitive.
        static std::optional<NotificationType> fromRawValue(std::string_view raw);
        // All fifteen kinds, chime first.
        static std::span<const NotificationType> defaultSupportedTypes();
        // From a single coded text, its raw value; any other text is a DecodingError. There is no
        // encoded form.
        static NotificationType decode(Foundation::Decoder& decoder);

    private:
        Case value_;
    };

    class Category {
    public:
        enum Case : std::uint8_t { comment };

        constexpr Category(Case value) : value_(value) {}
        constexpr operator Case() const { return value_; }

        std::string_view rawValue() const;
        static std::optional<Category> fromRawValue(std::string_view raw);

    private:
        Case value_;
    };

    // The comment of a comment push. Built only by the payload parser and by decoding its coded
    // form, whose keys are the field names ("commentID", "rootCommentID", ...).
    class Comment {
    public:
        class CommentLabel {
        public:
            enum Case : std::uint8_t { unknown, feedback, cooksnap };
            static constexpr bool codesAsRawValue = true;

            constexpr CommentLabel(Case value) : value_(value) {}
            constexpr operator Case() const { return value_; }

            std::string_view rawValue() const;
            static std::optional<CommentLabel> fromRawValue(std::string_view raw);

        private:
            Case value_;
        };

        class CommentableType {
        public:
            enum Case : std::uint8_t { recipe, tip, cooksnap, unknown };
            static constexpr bool codesAsRawValue = true;

            constexpr CommentableType(Case value) : value_(value) {}
            constexpr operator Case() const { return value_; }

            // "Recipe", "Tip", "Cooksnap" capitalised; "unknown" not.
            std::string_view rawValue() const;
            static std::optional<CommentableType> fromRawValue(std::string_view raw);

        private:
            Case value_;
        };

        // Reads the comment keys at the top level of a whole push payload. Never fails: missing
        // or non-text values take their defaults (ids 0, no root comment, empty cursor, not a
        // reply, unknown label and commentable type).
        static Comment fromJsonNotification(const Foundation::AnyDictionary& payload);

        std::int64_t commentID() const { return commentID_; }
        const std::optional<std::int64_t>& rootCommentID() const { return rootCommentID_; }
        std::int64_t commentableId() const { return commentableId_; }
        CommentableType commentableType() const { return commentableType_; }
        const std::string& cursor() const { return cursor_; }
        bool isReply() const { return isReply_; }
        CommentLabel commentLabel() const { return commentLabel_; }

        friend bool operator==(const Comment&, const Comment&) = default;

    private:
        friend struct Foundation::CodingAccess;
        Comment() = default;

        std::int64_t commentID_ = 0;
        std::optional<std::int64_t> rootCommentID_;
        std::int64_t commentableId_ = 0;
        CommentableType commentableType_ = CommentableType::unknown;
        std::string cursor_;
        bool isReply_ = false;
        CommentLabel commentLabel_ = CommentLabel::unknown;

    public:
        static constexpr auto codingKeys = Foundation::codingKeys(
            Foundation::key("commentID", &Comment::commentID_),
            Foundation::key("rootCommentID", &Comment::rootCommentID_),
            Foundation::key("commentableId", &Comment::commentableId_),
            Foundation::key("commentableType", &Comment::commentableType_),
            Foundation::key("cursor", &Comment::cursor_),
            Foundation::key("isReply", &Comment::isReply_),
            Foundation::key("commentLabel", &Comment::commentLabel_));
    };

    // The data each kind of push carries.
    class Payload {
    public:
        using Counts = std::unordered_map<Entityset::ChimeType, std::int64_t>;

        struct Chime {
            Counts counts;
            bool operator==(const Chime&) const = default;
        };
        struct Comment {
            RemoteNotification::Comment comment;
            bool operator==(const Comment&) const = default;
        };
        struct Congratulations {
            std::int64_t recipeId;
            bool operator==(const Congratulations&) const = default;
        };
        struct CooksnapReminder {
            std::int64_t recipeId;
            bool operator==(const CooksnapReminder&) const = default;
        };
        struct LinkedTipToRecipe {
            std::int64_t recipeId;
            bool operator==(const LinkedTipToRecipe&) const = default;
        };
        struct ModerationMessage {
            std::int64_t resourceId;
            bool operator==(const ModerationMessage&) const = default;
        };
        struct ReadResource {
            std::string readResourceId;
            bool operator==(const ReadResource&) const = default;
        };
        struct Recipe {
            std::int64_t recipeId;
            bool operator==(const Recipe&) const = default;
        };
        struct RecipeReacters {
            std::int64_t recipeId;
            bool operator==(const RecipeReacters&) const = default;
        };
        struct TipReacters {
            std::int64_t tipId;
            bool operator==(const TipReacters&) const = default;
        };
        struct CooksnappedRecipeGetsBookmarked {
            bool operator==(const CooksnappedRecipeGetsBookmarked&) const = default;
        };
        struct CooksnappedRecipeGetsNewCooksnap {
            bool operator==(const CooksnappedRecipeGetsNewCooksnap&) const = default;
        };
        struct CooksnappedRecipeGetsNoticed {
            bool operator==(const CooksnappedRecipeGetsNoticed&) const = default;
        };
        struct FriendClaimedPremiumReferral {
            bool operator==(const FriendClaimedPremiumReferral&) const = default;
        };

        static Payload chime(Counts counts) { return Payload(Chime{std::move(counts)}); }
        static Payload comment(RemoteNotification::Comment value) { return Payload(Comment{std::move(value)}); }
        static Payload congratulations(std::int64_t recipeId) { return Payload(Congratulations{recipeId}); }
        static Payload cooksnapReminder(std::int64_t recipeId) { return Payload(CooksnapReminder{recipeId}); }
        static Payload linkedTipToRecipe(std::int64_t recipeId) { return Payload(LinkedTipToRecipe{recipeId}); }
        static Payload moderationMessage(std::int64_t resourceId) { return Payload(ModerationMessage{resourceId}); }
        static Payload readResource(std::string id) { return Payload(ReadResource{std::move(id)}); }
        static Payload recipe(std::int64_t recipeId) { return Payload(Recipe{recipeId}); }
        static Payload recipeReacters(std::int64_t recipeId) { return Payload(RecipeReacters{recipeId}); }
        static Payload tipReacters(std::int64_t tipId) { return Payload(TipReacters{tipId}); }
        static Payload cooksnappedRecipeGetsBookmarked() { return Payload(CooksnappedRecipeGetsBookmarked{}); }
        static Payload cooksnappedRecipeGetsNewCooksnap() { return Payload(CooksnappedRecipeGetsNewCooksnap{}); }
        static Payload cooksnappedRecipeGetsNoticed() { return Payload(CooksnappedRecipeGetsNoticed{}); }
        static Payload friendClaimedPremiumReferral() { return Payload(FriendClaimedPremiumReferral{}); }

        template <class Case>
        bool is() const {
            return std::holds_alternative<Case>(value_);
        }
        template <class Case>
        const Case* as() const {
            return std::get_if<Case>(&value_);
        }
        // The case's position, in the order above.
        std::size_t index() const { return value_.index(); }

        bool operator==(const Payload&) const = default;

    private:
        using Storage = std::variant<Chime, Comment, Congratulations, CooksnapReminder, LinkedTipToRecipe,
                                     ModerationMessage, ReadResource, Recipe, RecipeReacters, TipReacters,
                                     CooksnappedRecipeGetsBookmarked, CooksnappedRecipeGetsNewCooksnap,
                                     CooksnappedRecipeGetsNoticed, FriendClaimedPremiumReferral>;
        template <class Case>
        explicit Payload(Case value) : value_(std::move(value)) {}

        Storage value_;
    };

    // Top-level payload keys.
    struct Keys {
        static constexpr std::string_view notificationId = "notification_id";
        static constexpr std::string_view shouldShowInForeground = "foreground";
        static constexpr std::string_view aps = "aps";
        static constexpr std::string_view resourceId = "resource_id";
        static constexpr std::string_view recipeId = "recipe_id";
        static constexpr std::string_view tipId = "tip_id";
        static constexpr std::string_view readResourceId = "read_resource_id";
        static constexpr std::string_view type = "type";
    };

    // A user info whose keys may be of any hashable kind: absent when any key is not text,
    // otherwise fromJsonNotification.
    static std::optional<RemoteNotification> notification(const Foundation::AnyDictionary& userInfo);
    // Absent exactly when "type" has no text or its text is no NotificationType raw value.
    static std::optional<RemoteNotification> fromJsonNotification(const Foundation::AnyDictionary& payload);

    const std::optional<std::int64_t>& notificationID() const { return notificationID_; }
    // Always present in a parsed notification.
    const std::optional<NotificationType>& type() const { return type_; }
    bool isBackgroundUpdate() const { return isBackgroundUpdate_; }
    // Always present in a parsed notification, of the case that fits type().
    const std::optional<Payload>& payload() const { return payload_; }
    const std::optional<Category>& category() const { return category_; }

    // As a UserNotification: empty identifier and body, remains in the notification centre.
    std::string identifier() const override { return {}; }
    std::string body() const override { return {}; }
    bool shouldShowInForeground() const override { return shouldShowInForeground_; }
    bool shouldRemainInNotificationCenter() const override { return true; }
    // A push is never turned into a request: calling this stops the process ("Unreachable path").
    [[noreturn]] std::optional<Foundation::AnyDictionary> encoded() const override;

private:
    // Keys of the platform part under "aps".
    struct ApsKeys {
        static constexpr std::string_view contentAvailable = "content-available";
        static constexpr std::string_view category = "category";
    };

    RemoteNotification(std::optional<std::int64_t> notificationID, NotificationType type, bool isBackgroundUpdate,
                       bool shouldShowInForeground, Payload payload, std::optional<Category> category)
        : notificationID_(notificationID), type_(type), isBackgroundUpdate_(isBackgroundUpdate),
          shouldShowInForeground_(shouldShowInForeground), payload_(std::move(payload)), category_(category) {}

    static Payload payloadFor(NotificationType type, const Foundation::AnyDictionary& payload);

    std::optional<std::int64_t> notificationID_;
    std::optional<NotificationType> type_;
    bool isBackgroundUpdate_;
    bool shouldShowInForeground_;
    std::optional<Payload> payload_;
    std::optional<Category> category_;
};

} // namespace TesselAppBase

template <>
struct std::hash<TesselAppBase::RemoteNotification::NotificationType> {
    std::size_t operator()(TesselAppBase::RemoteNotification::NotificationType value) const noexcept {
        return std::hash<std::string_view>{}(value.rawValue());
    }
};

template <>
struct std::hash<TesselAppBase::RemoteNotification::Category> {
    std::size_t operator()(TesselAppBase::RemoteNotification::Category value) const noexcept {
        return std::hash<std::string_view>{}(value.rawValue());
    }
};

template <>
struct std::hash<TesselAppBase::RemoteNotification::Comment::CommentLabel> {
    std::size_t operator()(TesselAppBase::RemoteNotification::Comment::CommentLabel value) const noexcept {
        return std::hash<std::string_view>{}(value.rawValue());
    }
};

template <>
struct std::hash<TesselAppBase::RemoteNotification::Comment::CommentableType> {
    std::size_t operator()(TesselAppBase::RemoteNotification::Comment::CommentableType value) const noexcept {
        return std::hash<std::string_view>{}(value.rawValue());
    }
};
