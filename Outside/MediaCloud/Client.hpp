#pragma once

#include "Outside/MediaCloud/Configuration.hpp"
#include "Outside/MediaCloud/ResourceType.hpp"
#include "Outside/MediaCloud/Transformation.hpp"
#include "Outside/MediaCloud/Uploader.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace MediaCloud {

// A client of one media-cloud account: uploaders for signed uploads and unsigned delivery URLs.
// Thread-safe; nothing in it changes after construction.
class Client {
public:
    // The process's shared URL session unless another is given.
    explicit Client(Configuration configuration, std::shared_ptr<Foundation::URLSession> session = nullptr);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    const Configuration& configuration() const { return configuration_; }

    // A new uploader for each upload.
    std::shared_ptr<Uploader> createUploader() const;

    // <http|https>://<delivery host>/<cloud name>/<resource type>/upload/[<transformation>/]<public id>[.<format>],
    // unsigned. Absent when the public identifier or the cloud name is empty or any part is not UTF-8.
    std::optional<std::string> deliveryURL(std::string_view publicId, ResourceType resourceType,
                                           const Transformation& transformation, std::string_view format) const;

private:
    const Configuration configuration_;
    const std::shared_ptr<Foundation::URLSession> session_;
};

} // namespace MediaCloud
