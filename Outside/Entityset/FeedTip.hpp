#pragma once

#include "Outside/Entityset/FeedUser.hpp"
#include "Outside/Entityset/Image.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A cooking tip as the home feed shows it, with its author.
struct FeedTip {
    std::int64_t id = 0;
    std::string title{};
    std::string mainDescription{};
    std::vector<std::string> descriptions{};
    std::optional<Image> coverImage{};
    std::vector<Image> images{};
    FeedUser user{};
    std::optional<Foundation::Date> publishedAt{};

    friend bool operator==(const FeedTip&, const FeedTip&) = default;
};

} // namespace Entityset
