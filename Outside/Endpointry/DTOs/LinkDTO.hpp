#pragma once

#include "Outside/Endpointry/DTOs/LinkPageDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>

namespace Endpointry {

// The link block of a list page: the page itself, the previous and the next page, and the
// cursors the list was read with.
struct LinkDTO {
    std::optional<LinkPageDTO> self{};
    std::optional<LinkPageDTO> prev{};
    std::optional<LinkPageDTO> next{};
    std::optional<std::string> before{};
    std::optional<std::string> after{};
    std::optional<std::string> order{};

    friend bool operator==(const LinkDTO&, const LinkDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("self", &LinkDTO::self), Foundation::key("prev", &LinkDTO::prev),
                               Foundation::key("next", &LinkDTO::next), Foundation::key("before", &LinkDTO::before),
                               Foundation::key("after", &LinkDTO::after), Foundation::key("order", &LinkDTO::order));
};

} // namespace Endpointry
