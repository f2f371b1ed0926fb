#pragma once

#include "Outside/Entityset/Video.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "TesselAppBase/Main/Services/CloudinaryService/CloudinaryServiceVideoPreset.hpp"

#include <functional>
#include <optional>

namespace TesselAppBase {

// Uploads a local video to the media cloud and hands back the uploaded video.
class CloudinaryServiceProtocol {
public:
    // Called once on every path: the video on success, nothing on any failure.
    using Completion = std::function<void(std::optional<Entityset::Video>)>;

    virtual ~CloudinaryServiceProtocol() = default;

    // No handle: an upload cannot be cancelled.
    virtual void upload(CloudinaryServiceVideoPreset preset, const Foundation::URL& videoURL, Completion completion) = 0;

protected:
    CloudinaryServiceProtocol() = default;
    CloudinaryServiceProtocol(const CloudinaryServiceProtocol&) = delete;
    CloudinaryServiceProtocol& operator=(const CloudinaryServiceProtocol&) = delete;
};

} // namespace TesselAppBase
