#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>

namespace MediaCloud {

// What the media cloud says about an uploaded asset. Either part may be missing from an answer.
struct UploadResult {
    std::optional<std::string> publicId{};
    std::optional<std::string> secureUrl{};

    friend bool operator==(const UploadResult&, const UploadResult&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("public_id", &UploadResult::publicId),
                                                              Foundation::key("secure_url", &UploadResult::secureUrl));
};

} // namespace MediaCloud
