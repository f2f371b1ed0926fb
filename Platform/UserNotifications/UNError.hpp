#pragma once

#include "Platform/Foundation/Errors/NSError.hpp"

#include <cstdint>
#include <string_view>

namespace UserNotifications {

// The error domain and codes of this layer; its errors are Foundation::NSError values.
struct UNError {
    static constexpr std::string_view domain = "UNErrorDomain";

    enum Code : std::int64_t {
        // The attachment's URL is not a file URL, or no readable file is there.
        attachmentInvalidURL = 100,
        // The attachment's file is not of a supported image type.
        attachmentUnrecognizedType = 101,
        // The attachment's file is larger than its kind allows.
        attachmentInvalidFileSize = 102,
    };

    // An NSError of this domain whose localized description is the given text.
    static Foundation::NSError make(Code code, std::string_view description);
};

} // namespace UserNotifications
