#pragma once

#include <string>
#include <vector>

namespace Entityset {

// The ingredients that a search's recipes must hold and must not hold.
struct SearchResultsFilter {
    std::vector<std::string> includedIngredients{};
    std::vector<std::string> excludedIngredients{};

    friend bool operator==(const SearchResultsFilter&, const SearchResultsFilter&) = default;
};

} // namespace Entityset
