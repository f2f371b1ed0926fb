#pragma once

#include "Outside/Entityset/Recipe.hpp"
#include "Outside/Entityset/User.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Entityset {

// What moderators told a user, optionally about one of their recipes.
struct ModerationMessage {
    std::int64_t id = 0;
    std::string body{};
    User user{};
    Foundation::Date createdAt{};
    std::optional<Recipe> recipe{};

    friend bool operator==(const ModerationMessage &, const ModerationMessage &) = default;
};

} // namespace Entityset
