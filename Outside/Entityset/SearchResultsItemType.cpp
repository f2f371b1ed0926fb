/*
 * Keeps one table that pairs each search result kind with its text, and answers the lookups in
 * both directions and the list of cases from it.
 */
#include "Outside/Entityset/SearchResultsItemType.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Entityset {

namespace {

// A case added to the enum needs a row here too.
constexpr auto rawValues = Base::rawValueTable<SearchResultsItemType, std::string_view>({
    {SearchResultsItemType::recipe, "recipe"},
    {SearchResultsItemType::tip, "tip"},
    {SearchResultsItemType::user, "user"},
});

} // namespace

std::string_view SearchResultsItemType::rawValue() const { return rawValues.rawValue(*this); }

std::optional<SearchResultsItemType> SearchResultsItemType::fromRawValue(std::string_view raw) {
    return rawValues.fromRawValue(raw);
}

std::span<const SearchResultsItemType> SearchResultsItemType::allCases() { return rawValues.allCases(); }

} // namespace Entityset
