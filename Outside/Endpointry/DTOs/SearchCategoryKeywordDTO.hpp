/*
 * Describes a keyword as an id and a name, and lists both in codingKeys, the table that pairs each
 * JSON key with its member; a new field needs an entry there too.
 */
#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Endpointry {

// A search keyword a recipe is found by.
struct SearchCategoryKeywordDTO {
    std::int64_t id = 0;
    std::string name{};

    friend bool operator==(const SearchCategoryKeywordDTO&, const SearchCategoryKeywordDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &SearchCategoryKeywordDTO::id),
                                                              Foundation::key("name", &SearchCategoryKeywordDTO::name));
};

} // namespace Endpointry
