/*
 * Asks the server for an upload signature, with the preset's name sent as a query item.
 */
#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/CloudinarySignature.hpp"

#include <string>

namespace Endpointry::Endpoints::Cloudinary {

// A signature for one media-cloud upload with the named preset.
struct Signature {
    // Empty by default and sent as it is: request() adds "upload_preset" even when no name was
    // set.
    std::string uploadPreset{};

    using Response = Entityset::CloudinarySignature;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/cloudinary/signature";
        request.queryItems.push_back({"upload_preset", uploadPreset});
        return request;
    }

    friend bool operator==(const Signature&, const Signature&) = default;
};

} // namespace Endpointry::Endpoints::Cloudinary
