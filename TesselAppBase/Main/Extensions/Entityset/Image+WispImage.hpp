#pragma once

#include "Frameworks/WispClient/Main/WispImage.hpp"
#include "Outside/Entityset/Image.hpp"

#include <optional>

namespace TesselAppBase {

// The model image as a CDN reference (id and query copied as they are); absent without a URL.
std::optional<WispClient::WispImage> toWispImage(const Entityset::Image& image);

} // namespace TesselAppBase
