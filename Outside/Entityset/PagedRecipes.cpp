/*
 * Maps the query types to their raw texts and back through one compile-time table, which all three
 * methods read.
 */
#include "Outside/Entityset/PagedRecipes.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Entityset {

namespace {

// allCases answers from this table, so a case added to the enum needs a row here too.
constexpr auto queryTypes = Base::rawValueTable<PagedRecipes::QueryType, std::string_view>({
    {PagedRecipes::QueryType::keyword, "keyword"},
    {PagedRecipes::QueryType::ingredient, "ingredient"},
    {PagedRecipes::QueryType::category, "category"},
});
// Stops the build if the table is not one-to-one.
static_assert(queryTypes.isOneToOne());

} // namespace

std::string_view PagedRecipes::QueryType::rawValue() const { return queryTypes.rawValue(*this); }
std::optional<PagedRecipes::QueryType> PagedRecipes::QueryType::fromRawValue(std::string_view raw) {
    return queryTypes.fromRawValue(raw);
}
std::span<const PagedRecipes::QueryType> PagedRecipes::QueryType::allCases() { return queryTypes.allCases(); }

} // namespace Entityset
