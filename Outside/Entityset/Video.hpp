#pragma once

#include "Platform/Foundation/URLs/URL.hpp"

#include <string>

namespace Entityset {

// A video on the media cloud: its asset identifier, the video's address and a still image of it.
// Both addresses are required, so the value has no empty form and no coded form.
struct Video {
    std::string id;
    Foundation::URL url;
    Foundation::URL thumbnailUrl;

    friend bool operator==(const Video&, const Video&) = default;
};

} // namespace Entityset
