#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <optional>
#include <string>

namespace Entityset {

// A picture on the image CDN: its identifier, the prefix under which the CDN serves its
// renditions, and a query to append to rendition URLs.
struct Image {
    std::optional<std::string> id{};
    std::optional<Foundation::URL> url{};
    std::optional<std::string> urlQuery{};

    friend bool operator==(const Image&, const Image&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &Image::id), Foundation::key("url", &Image::url),
                               Foundation::key("url_query", &Image::urlQuery));
};

} // namespace Entityset
