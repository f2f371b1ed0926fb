/*
 * Turns a local video file into an uploaded video in a chain of steps: read the file, ask the API
 * server for a signature, then send the bytes with that signature to the media cloud. The bytes
 * and the completion are moved from one step to the next, and a step that fails ends the chain by
 * calling the completion with nothing. The last step builds the returned video from the upload's
 * answer and derives the thumbnail's address from the public id in it.
 */
#include "TesselAppBase/Main/Services/CloudinaryService/CloudinaryService.hpp"

#include "Outside/Endpointry/Endpoints/Cloudinary/Signature.hpp"
#include "Outside/MediaCloud/Transformation.hpp"
#include "Platform/Foundation/System/FileContents.hpp"

#include <cstdint>
#include <utility>
#include <vector>

namespace TesselAppBase {

namespace {

// Shared by both constructors, which differ only in the prefix; std::nullopt leaves the upload
// origin to the client.
MediaCloud::Configuration clientConfiguration(const CloudinaryService::Configuration& configuration,
                                              std::optional<std::string> uploadPrefix) {
    return MediaCloud::Configuration{.cloudName = configuration.cloudName,
                                     .apiKey = configuration.apiKey,
                                     .secure = configuration.secure,
                                     .uploadPrefix = std::move(uploadPrefix)};
}

} // namespace

CloudinaryService::CloudinaryService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI,
                                     const Configuration& configuration)
    : tesselAPI_(std::move(tesselAPI)), cloudinary_(clientConfiguration(configuration, std::nullopt)) {}

CloudinaryService::CloudinaryService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI,
                                     const Configuration& configuration, std::string uploadPrefix)
    : tesselAPI_(std::move(tesselAPI)), cloudinary_(clientConfiguration(configuration, std::move(uploadPrefix))) {}

void CloudinaryService::upload(CloudinaryServiceVideoPreset preset, const Foundation::URL& videoURL,
                               Completion completion) {
    // Only a readable regular local file within the service's limit is uploaded.
    auto bytes = Foundation::contentsOfFile(videoURL, maximumVideoSize);
    // Completes at once, before this call returns and before any request is made, so a bad file
    // costs no signature.
    if (bytes.isFailure()) return completion(std::nullopt);

    tesselAPI_->sendRequest(
        Endpointry::Endpoints::Cloudinary::Signature{std::string(preset.rawValue())},
        // Held strongly until the answer is handled, so that an answer always starts its upload.
        [self = shared_from_this(), bytes = std::move(bytes).successValue(), completion = std::move(completion)](
            Base::Result<Entityset::CloudinarySignature, Endpointry::NetworkError> result) mutable {
            // The network error ends here, since the completion has no place for a reason.
            if (result.isFailure()) return completion(std::nullopt);
            const auto& signature = result.successValue();
            // The server's preset and folder win over the one the caller chose.
            const MediaCloud::UploadParameters parameters{
                .resourceType = MediaCloud::ResourceType::video,
                .signature = MediaCloud::Signature{signature.signature, signature.timestamp},
                .uploadPreset = signature.uploadPreset,
                .folder = signature.folder,
            };
            // The bytes and completion are moved out of the enclosing closure, which is why it is
            // mutable and can start only one upload. The new handler gets a weak pointer;
            // capturing self would keep the service alive until the upload ends.
            self->cloudinary_.createUploader()->signedUpload(
                std::move(bytes), parameters,
                [weak = std::weak_ptr<CloudinaryService>(self), completion = std::move(completion)](
                    std::optional<MediaCloud::UploadResult> uploaded, const Base::AnyError&) {
                    // A failed upload has no result; its error adds nothing for the caller.
                    auto service = weak.lock();
                    // With the service gone the caller gets nothing even when the upload
                    // succeeded, because building the video needs the service's client.
                    if (!service) return completion(std::nullopt);
                    completion(service->createVideo(uploaded));
                });
        });
}

// All or nothing: a missing result, id or address, or an address that does not parse, gives no
// video rather than a partly filled one.
std::optional<Entityset::Video> CloudinaryService::createVideo(const std::optional<MediaCloud::UploadResult>& result) const {
    if (!result || !result->publicId || !result->secureUrl) return std::nullopt;
    auto url = Foundation::URL::fromString(*result->secureUrl);
    if (!url) return std::nullopt;
    // The thumbnail is a jpg delivery address of the same video, made from its public id; no
    // separate image is uploaded.
    const auto thumbnailText = cloudinary_.deliveryURL(*result->publicId, MediaCloud::ResourceType::video,
                                                       MediaCloud::Transformation().setStartOffset("auto"), "jpg");
    if (!thumbnailText) return std::nullopt;
    auto thumbnail = Foundation::URL::fromString(*thumbnailText);
    if (!thumbnail) return std::nullopt;
    return Entityset::Video{*result->publicId, std::move(*url), std::move(*thumbnail)};
}

} // namespace TesselAppBase
