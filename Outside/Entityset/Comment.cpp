/*
 * Gives the three enumerations nested in Comment their raw texts, each through its own
 * compile-time table. The methods below only forward to these tables, so a text is changed in one
 * place for both directions. Each table is checked at build time for repeated texts.
 */
#include "Outside/Entityset/Comment.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Entityset {

namespace {

// The same texts as the transfer objects' enumerations: the two are bridged by raw value.
constexpr auto clickActions = Base::rawValueTable<Comment::ClickAction, std::string_view>({
    {Comment::ClickAction::showCommentable, "show_commentable"},
    {Comment::ClickAction::showThread, "show_thread"},
});
// Parsing needs one case per text and writing needs one text per case, so a duplicate on either
// side stops the build.
static_assert(clickActions.isOneToOne());

constexpr auto labels = Base::rawValueTable<Comment::Label, std::string_view>({
    {Comment::Label::question, "question"},
    {Comment::Label::cooksnap, "cooksnap"},
});
static_assert(labels.isOneToOne());

// These texts begin with a capital, unlike the two tables above. "Unknown" is an ordinary row, not
// a catch-all: a text such as "Video" parses to no value, and the caller has to turn that into
// Model::unknown.
constexpr auto models = Base::rawValueTable<Comment::Commentable::Model, std::string_view>({
    {Comment::Commentable::Model::recipe, "Recipe"},
    {Comment::Commentable::Model::tip, "Tip"},
    {Comment::Commentable::Model::contest, "Contest"},
    {Comment::Commentable::Model::unknown, "Unknown"},
});
static_assert(models.isOneToOne());

} // namespace

std::string_view Comment::ClickAction::rawValue() const { return clickActions.rawValue(*this); }
std::optional<Comment::ClickAction> Comment::ClickAction::fromRawValue(std::string_view raw) {
    return clickActions.fromRawValue(raw);
}
std::span<const Comment::ClickAction> Comment::ClickAction::allCases() { return clickActions.allCases(); }

std::string_view Comment::Label::rawValue() const { return labels.rawValue(*this); }
std::optional<Comment::Label> Comment::Label::fromRawValue(std::string_view raw) { return labels.fromRawValue(raw); }
std::span<const Comment::Label> Comment::Label::allCases() { return labels.allCases(); }

std::string_view Comment::Commentable::Model::rawValue() const { return models.rawValue(*this); }
std::optional<Comment::Commentable::Model> Comment::Commentable::Model::fromRawValue(std::string_view raw) {
    return models.fromRawValue(raw);
}
std::span<const Comment::Commentable::Model> Comment::Commentable::Model::allCases() { return models.allCases(); }

} // namespace Entityset
