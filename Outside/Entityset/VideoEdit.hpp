#pragma once

#include <string>

namespace Entityset {

// A video attached to a draft section: the media cloud's identifier of the uploaded video.
struct VideoEdit {
    std::string videoId{};

    friend bool operator==(const VideoEdit&, const VideoEdit&) = default;
};

} // namespace Entityset
