#pragma once

#include "Frameworks/WispClient/Main/WispImage.hpp"
#include "Outside/Picturebox/FetchContext.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <optional>
#include <string>

namespace TesselAppBase {

// The cache key shared by every rendition of the picture: "wisp_", the prefix's host and decoded
// path, lower-cased, then "." -> "-" and "/" -> "_". Always present; id and query play no part.
std::optional<std::string> imageIdentifier(const WispClient::WispImage& image);

// The square WebP rendition that suits the request, without a quality step: no context asks for
// the middle size; a larger target side up to 256 for 256, up to 512 for 512, anything else
// (not a number included) for 1080.
Foundation::URL imageURL(const WispClient::WispImage& image, const std::optional<Picturebox::FetchContext>& context);

} // namespace TesselAppBase
