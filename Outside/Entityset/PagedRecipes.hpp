/*
 * Carries one offset page of found recipes together with optional extras about the query. Links
 * and total count are direct members here, not wrapped in a PagableByOffsetExtra. QueryType wraps
 * a plain enum so that it can carry its raw-text conversions.
 */
#pragma once

#include "Outside/Entityset/OffsetLinks.hpp"
#include "Outside/Entityset/PopularSearchRecipeWithCooksnaps.hpp"
#include "Outside/Entityset/Recipe.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Entityset {

// An offset page of recipe search results with what the search found out about the query.
struct PagedRecipes {
    // How the server read the query.
    class QueryType {
    public:
        enum Case : std::uint8_t { keyword, ingredient, category };

        constexpr QueryType(Case value) : value_(value) {}
        // Lets a QueryType be switched on and compared; the class declares no == of its own, so
        // the defaulted == of PagedRecipes relies on this conversion for queryType.
        constexpr operator Case() const { return value_; }

        std::string_view rawValue() const;
        static std::optional<QueryType> fromRawValue(std::string_view raw);
        static std::span<const QueryType> allCases();

    private:
        Case value_;
    };

    std::vector<Recipe> recipes{};
    std::optional<OffsetLinks> links{};
    std::int64_t totalCount = 0;
    std::optional<std::vector<std::int64_t>> bookmarkedRecipeIds{};
    // QueryType has no default constructor, so the optional also provides the unset state.
    std::optional<QueryType> queryType{};
    std::optional<std::vector<std::string>> spellingSuggestions{};
    std::optional<std::vector<PopularSearchRecipeWithCooksnaps>> popularCooksnapPreviews{};
    std::optional<Recipe> popularRecipe{};
    std::optional<std::string> popularRecipeSubtitle{};

    friend bool operator==(const PagedRecipes&, const PagedRecipes&) = default;
};

} // namespace Entityset
