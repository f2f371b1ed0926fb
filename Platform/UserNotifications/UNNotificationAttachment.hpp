#pragma once

#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace UserNotifications {

// A media file shown with a notification. Only images are accepted: the file's leading bytes must
// be those of a PNG, JPEG, GIF or HEIC image; its name extension is not consulted.
class UNNotificationAttachment {
public:
    // Type identifiers of the accepted kinds.
    static constexpr std::string_view pngType = "public.png";
    static constexpr std::string_view jpegType = "public.jpeg";
    static constexpr std::string_view gifType = "com.compuserve.gif";
    static constexpr std::string_view heicType = "public.heic";
    // The largest image file the platform attaches, in bytes.
    static constexpr std::uintmax_t maximumImageFileSize = 10'000'000;

    // Throws a Foundation::NSError of UNError::domain: attachmentInvalidURL when the URL is not a
    // file URL or names no readable regular file, attachmentUnrecognizedType when the file is
    // not one of the accepted images, attachmentInvalidFileSize when it is larger than
    // maximumImageFileSize. A refused file is left where it is. The options are kept as given.
    UNNotificationAttachment(std::string identifier, Foundation::URL url, Foundation::AnyDictionary options = {});
    UNNotificationAttachment(const UNNotificationAttachment&) = delete;
    UNNotificationAttachment& operator=(const UNNotificationAttachment&) = delete;

    const std::string& identifier() const { return identifier_; }
    const Foundation::URL& url() const { return url_; }
    // One of the type identifiers above.
    std::string_view type() const { return type_; }
    const Foundation::AnyDictionary& options() const { return options_; }

    // The type identifier of an image by its leading bytes, or empty when it is none of the
    // accepted kinds.
    static std::string_view imageType(std::string_view leadingBytes);

private:
    std::string identifier_;
    Foundation::URL url_;
    std::string_view type_;
    Foundation::AnyDictionary options_;
};

} // namespace UserNotifications
