/*
 * Ties the known verb cases to their wire texts in one compile-time table, which turns a case into
 * text on construction and text back into a case on request.
 */
#include "Outside/Endpointry/DTOs/FeedActivityDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

using Verb = FeedActivityDTO::Verb;

constexpr auto verbs = Base::rawValueTable<Verb::Case, std::string_view>({
    {Verb::published, "published"},
    {Verb::cooksnapped, "cooksnapped"},
    {Verb::commented, "commented"},
    {Verb::reacted, "reacted"},
    {Verb::bookmarked, "bookmarked"},
    {Verb::recommended, "recommended"},
    {Verb::followed, "followed"},
    {Verb::mentioned, "mentioned"},
    {Verb::shared, "shared"},
});
// Nine matches the cases in the enum; a case added there needs a row here and a new count.
static_assert(verbs.size() == 9);
static_assert(verbs.isOneToOne());

} // namespace

FeedActivityDTO::Verb::Verb(Case value) : rawValue_(verbs.rawValue(value)) {}

std::optional<FeedActivityDTO::Verb::Case> FeedActivityDTO::Verb::knownCase() const {
    // Looked up on each call, since Verb stores just the text; "liked", for example, has no row
    // and gives an empty optional.
    return verbs.fromRawValue(rawValue_);
}

std::span<const FeedActivityDTO::Verb::Case> FeedActivityDTO::Verb::knownCases() {
    return verbs.allCases();
}

} // namespace Endpointry
