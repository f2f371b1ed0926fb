#pragma once

#include "Platform/Foundation/Coding/Decoder.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <string>

namespace Endpointry {

// A video on the media cloud. Both addresses are required; a URL has no empty value, so the
// value is decoded by hand rather than through coding keys.
struct VideoDTO {
    std::string id;
    Foundation::URL url;
    Foundation::URL thumbnailUrl;

    friend bool operator==(const VideoDTO&, const VideoDTO&) = default;

    // Keys "id", "url", "thumbnail_url"; a missing or invalid URL is a decoding error.
    static VideoDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
