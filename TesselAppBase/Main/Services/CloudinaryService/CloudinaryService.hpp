#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Outside/MediaCloud/Client.hpp"
#include "Outside/MediaCloud/UploadResult.hpp"
#include "TesselAppBase/Main/Services/CloudinaryService/CloudinaryServiceProtocol.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace TesselAppBase {

// Uploads videos in two steps: a signature for the preset from the API server, then a signed
// upload of the whole file to the media cloud. The file is read on the caller's thread; the
// signature answer and the start of the upload run on the main queue, and so does the end of the
// upload (the media-cloud client reports there). A signature request in flight keeps the service
// alive; the upload itself does not. Made with std::make_shared.
class CloudinaryService : public CloudinaryServiceProtocol, public std::enable_shared_from_this<CloudinaryService> {
public:
    struct Configuration {
        std::string cloudName;
        // Not the signing secret, which only the API server holds.
        std::string apiKey;
        // Whether delivery URLs use https.
        bool secure = false;

        friend bool operator==(const Configuration&, const Configuration&) = default;
    };

    // The largest file an upload reads: it is held in memory whole until the upload ends. A
    // larger file completes with no video, as an unreadable one does.
    static constexpr std::uint64_t maximumVideoSize = std::uint64_t{2} << 30;

    CloudinaryService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI, const Configuration& configuration);
    // For tests against a local server: uploads go to this origin ("http://127.0.0.1:8080").
    CloudinaryService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI, const Configuration& configuration,
                      std::string uploadPrefix);

    void upload(CloudinaryServiceVideoPreset preset, const Foundation::URL& videoURL, Completion completion) override;

private:
    virtual std::optional<Entityset::Video> createVideo(const std::optional<MediaCloud::UploadResult>& result) const;

    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
    const MediaCloud::Client cloudinary_;
};

} // namespace TesselAppBase
