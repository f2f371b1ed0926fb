#pragma once

#include "Outside/MediaCloud/ResourceType.hpp"
#include "Outside/MediaCloud/Signature.hpp"

#include <optional>
#include <string>

namespace MediaCloud {

// What travels with the bytes of an upload.
struct UploadParameters {
    ResourceType resourceType = ResourceType::image;
    std::optional<Signature> signature{};
    std::optional<std::string> uploadPreset{};
    std::optional<std::string> folder{};

    friend bool operator==(const UploadParameters&, const UploadParameters&) = default;
};

} // namespace MediaCloud
