/*
 * Converts reactable types to and from their raw texts through one compile-time table that also
 * supplies the list of cases.
 */
#include "Outside/Entityset/ReactionResourceType.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Entityset {

namespace {

constexpr auto rawValues = Base::rawValueTable<ReactionResourceType, std::string_view>({
    {ReactionResourceType::recipe, "recipe"},
    {ReactionResourceType::comment, "comment"},
    {ReactionResourceType::tip, "tip"},
});
// Two types sharing one text would make the reverse lookup ambiguous, so the build stops instead.
static_assert(rawValues.isOneToOne());

} // namespace

std::string_view ReactionResourceType::rawValue() const { return rawValues.rawValue(*this); }

std::optional<ReactionResourceType> ReactionResourceType::fromRawValue(std::string_view raw) {
    return rawValues.fromRawValue(raw);
}

std::span<const ReactionResourceType> ReactionResourceType::allCases() { return rawValues.allCases(); }

} // namespace Entityset
