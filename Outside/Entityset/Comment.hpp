#pragma once

#include "Outside/Entityset/CommentAttachment.hpp"
#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/Mention.hpp"
#include "Outside/Entityset/User.hpp"
#include "Outside/Entityset/UserThumbnail.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Entityset {

// A comment on a recipe or a tip, with its thread of replies. A cooksnap is a comment with the
// cooksnap label.
struct Comment {
    // What a tap on the comment opens.
    class ClickAction {
    public:
        enum Case : std::uint8_t { showCommentable, showThread };

        constexpr ClickAction(Case value) : value_(value) {}
        constexpr operator Case() const { return value_; }

        std::string_view rawValue() const;
        static std::optional<ClickAction> fromRawValue(std::string_view raw);
        static std::span<const ClickAction> allCases();

    private:
        Case value_;
    };

    class Label {
    public:
        enum Case : std::uint8_t { question, cooksnap };

        constexpr Label(Case value) : value_(value) {}
        constexpr operator Case() const { return value_; }

        std::string_view rawValue() const;
        static std::optional<Label> fromRawValue(std::string_view raw);
        static std::span<const Label> allCases();

    private:
        Case value_;
    };

    // The item the comment is written on.
    struct Commentable {
        class Model {
        public:
            // `unknown` stands for every kind the app does not know.
            enum Case : std::uint8_t { recipe, tip, contest, unknown };

            constexpr Model(Case value) : value_(value) {}
            constexpr operator Case() const { return value_; }

            std::string_view rawValue() const;
            static std::optional<Model> fromRawValue(std::string_view raw);
            static std::span<const Model> allCases();

        private:
            Case value_;
        };

        std::int64_t id = 0;
        std::optional<std::string> heading{};
        Model model = Model::unknown;
        UserThumbnail user{};
        std::optional<Image> image{};

        friend bool operator==(const Commentable&, const Commentable&) = default;
    };

    std::int64_t id = 0;
    std::string body{};
    User user{};
    Foundation::Date createdAt{};
    std::optional<Foundation::Date> editedAt{};
    // The root comment of the thread this reply belongs to.
    std::optional<std::int64_t> parentId{};
    std::int64_t repliesCount = 0;
    std::int64_t totalRepliesCount = 0;
    std::string cursor{};
    std::optional<Label> label{};
    std::optional<std::vector<CommentAttachment>> attachments{};
    std::optional<std::vector<Comment>> replies{};
    std::vector<Mention> mentions{};
    ClickAction clickAction = ClickAction::showThread;
    Commentable commentable{};
    bool root = false;

    friend bool operator==(const Comment&, const Comment&) = default;
};

} // namespace Entityset
