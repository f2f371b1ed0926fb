#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <string>

namespace Endpointry {

// One icon of an inbox item: an emoji, as the API sends it.
struct EmojiIconDTO {
    std::string emoji{};

    friend bool operator==(const EmojiIconDTO&, const EmojiIconDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("emoji", &EmojiIconDTO::emoji));
};

} // namespace Endpointry
