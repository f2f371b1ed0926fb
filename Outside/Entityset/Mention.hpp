#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Entityset {

// A user named in a text: the user's identifier and handle.
struct Mention {
    std::int64_t id = 0;
    std::string kitovaId{};

    friend bool operator==(const Mention&, const Mention&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &Mention::id), Foundation::key("kitova_id", &Mention::kitovaId));
};

} // namespace Entityset
