#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Entityset {

// The API server's signature for one media-cloud upload, with the preset and folder that the
// upload must use.
struct CloudinarySignature {
    std::string signature{};
    std::int64_t timestamp = 0;
    std::string uploadPreset{};
    std::string folder{};

    friend bool operator==(const CloudinarySignature&, const CloudinarySignature&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("signature", &CloudinarySignature::signature),
        Foundation::key("timestamp", &CloudinarySignature::timestamp),
        Foundation::key("upload_preset", &CloudinarySignature::uploadPreset),
        Foundation::key("folder", &CloudinarySignature::folder));
};

} // namespace Entityset
