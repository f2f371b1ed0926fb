/*
 * Pairs a keyword's identifier with its text as a comparable value, and lists the key of each for
 * the coders. Equality needs both to match, not the identifier alone.
 */
#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Entityset {

// A search keyword a recipe is found by.
struct SearchCategoryKeyword {
    std::int64_t id = 0;
    std::string name{};

    friend bool operator==(const SearchCategoryKeyword&, const SearchCategoryKeyword&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &SearchCategoryKeyword::id),
                                                              Foundation::key("name", &SearchCategoryKeyword::name));
};

} // namespace Entityset
