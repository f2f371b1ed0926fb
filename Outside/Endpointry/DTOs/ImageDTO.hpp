#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <optional>
#include <string>

namespace Endpointry {

// A picture on the image CDN: its identifier and the prefix its renditions are served under.
struct ImageDTO {
    std::optional<std::string> id{};
    std::optional<Foundation::URL> url{};

    friend bool operator==(const ImageDTO&, const ImageDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &ImageDTO::id), Foundation::key("url", &ImageDTO::url));
};

} // namespace Endpointry
