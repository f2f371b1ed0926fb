#pragma once

#include "Outside/MediaCloud/Configuration.hpp"
#include "Outside/MediaCloud/UploadParameters.hpp"
#include "Outside/MediaCloud/UploadRequest.hpp"
#include "Outside/MediaCloud/UploadResult.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace MediaCloud {

// Sends uploads to the media cloud: one multipart POST per upload to
// <upload prefix>/v1_1/<cloud name>/<resource type>/upload. Made by Client::createUploader().
class Uploader {
public:
    // Exactly one of the two is present. Runs on the main queue.
    using Completion = std::function<void(std::optional<UploadResult> result, Base::AnyError error)>;

    Uploader(Configuration configuration, std::shared_ptr<Foundation::URLSession> session);
    Uploader(const Uploader&) = delete;
    Uploader& operator=(const Uploader&) = delete;

    // Starts at once an upload of the bytes with the parameters' signature, preset and folder,
    // and the account's API key. The upload goes on when the uploader or its client is released;
    // the completion runs once, on the main queue, with the result or an UploadError.
    std::shared_ptr<UploadRequest> signedUpload(Foundation::Data data, const UploadParameters& parameters,
                                                Completion completion) const;

private:
    const Configuration configuration_;
    const std::shared_ptr<Foundation::URLSession> session_;
};

} // namespace MediaCloud
