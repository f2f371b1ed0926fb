#pragma once

#include "Outside/Picturebox/FetchContext.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Picturebox::detail {

// Whether a cached picture of that pixel size, downloaded from `cachedURL`, answers a request
// for `url` in the context. All renditions of a picture share one identifier, so a smaller one
// must not stand in for a larger request: it suits when it is the very download asked for, when
// no size was named, or when it covers the target size.
inline bool pictureSuits(std::string_view cachedURL, std::uint32_t pixelWidth, std::uint32_t pixelHeight,
                         std::string_view url, const std::optional<FetchContext>& context) {
    if (!context || cachedURL == url) return true;
    return static_cast<double>(pixelWidth) >= context->targetDimensions.width &&
           static_cast<double>(pixelHeight) >= context->targetDimensions.height;
}

} // namespace Picturebox::detail
