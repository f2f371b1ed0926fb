#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>

namespace Endpointry {

// One entry of a link block: the page's address and number, each possibly missing.
struct LinkPageDTO {
    std::optional<Foundation::URL> href{};
    std::optional<std::int64_t> page{};

    friend bool operator==(const LinkPageDTO&, const LinkPageDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("href", &LinkPageDTO::href),
                                                              Foundation::key("page", &LinkPageDTO::page));
};

} // namespace Endpointry
