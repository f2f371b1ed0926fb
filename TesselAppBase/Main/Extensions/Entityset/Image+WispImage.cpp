/*
 * Maps a model image to a CDN reference, checking the optional URL before it is dereferenced.
 */
#include "TesselAppBase/Main/Extensions/Entityset/Image+WispImage.hpp"

namespace TesselAppBase {

std::optional<WispClient::WispImage> toWispImage(const Entityset::Image& image) {
    if (!image.url) return std::nullopt;
    return WispClient::WispImage(image.id, *image.url, image.urlQuery);
}

} // namespace TesselAppBase
