#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Entityset {

// A person as the home feed shows them.
struct FeedUser {
    std::int64_t id = 0;
    std::string kitovaId{};
    std::string name{};
    std::optional<Image> image{};
    std::optional<std::int64_t> publishedRecipesCount{};
    std::optional<std::int64_t> publishedCooksnapsCount{};
    std::optional<Foundation::URL> url{};

    // A person the page names but does not carry: only the identifier is known, every text is
    // empty and everything else absent.
    static FeedUser unresolvedUser(std::int64_t id) { return FeedUser{.id = id}; }

    friend bool operator==(const FeedUser&, const FeedUser&) = default;
};

} // namespace Entityset
