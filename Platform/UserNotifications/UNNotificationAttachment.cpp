/*
 * Validates an attachment file while the object is constructed, so an attachment that exists has
 * passed each check. The URL must name a readable regular file, its first bytes must match a known
 * image signature, and its size must be within the limit. The checks run in that order and the
 * first failure is thrown, so an oversized file of unknown type reports the type error.
 */
#include "Platform/UserNotifications/UNNotificationAttachment.hpp"

#include "Platform/UserNotifications/UNError.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace UserNotifications {

namespace {

// Enough for the 16 header bytes of an ftyp box and 12 compatible brands; brands further on are
// not seen.
constexpr std::size_t sniffLength = 64;

// substr clips to the available bytes, so input shorter than the prefix compares unequal.
bool startsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

bool isHEICBrand(std::string_view brand) {
    constexpr std::string_view brands[] = {"heic", "heix", "heim", "heis", "hevc", "hevx"};
    for (std::string_view known : brands)
        if (brand == known) return true;
    return false;
}

// An ISO media file whose first box is "ftyp" with a HEIC brand, major or compatible. The generic
// HEIF brands ("mif1", "msf1") alone are not enough: AVIF files carry them too.
bool isHEIC(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(4, 4) != "ftyp") return false;
    // Big-endian size. The casts to std::uint8_t keep bytes of 0x80 and above from being
    // sign-extended where char is signed.
    const std::size_t boxSize = (std::size_t(std::uint8_t(bytes[0])) << 24) |
                                (std::size_t(std::uint8_t(bytes[1])) << 16) |
                                (std::size_t(std::uint8_t(bytes[2])) << 8) | std::size_t(std::uint8_t(bytes[3]));
    if (boxSize < 16) return false;
    if (isHEICBrand(bytes.substr(8, 4))) return true;
    // Compatible brands follow the major brand and its version.
    const std::size_t end = std::min(boxSize, bytes.size());
    // Whole brands only: with end = 20 the one at 16 is read, with end = 19 none is.
    for (std::size_t at = 16; at + 4 <= end; at += 4)
        if (isHEICBrand(bytes.substr(at, 4))) return true;
    return false;
}

} // namespace

std::string_view UNNotificationAttachment::imageType(std::string_view bytes) {
    if (startsWith(bytes, "\x89PNG\r\n\x1A\n")) return pngType;
    if (startsWith(bytes, "\xFF\xD8\xFF")) return jpegType;
    if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a")) return gifType;
    if (isHEIC(bytes)) return heicType;
    return {};
}

UNNotificationAttachment::UNNotificationAttachment(std::string identifier, Foundation::URL url,
                                                   Foundation::AnyDictionary options)
    : identifier_(std::move(identifier)), url_(std::move(url)), options_(std::move(options)) {
    if (!url_.isFileURL()) throw UNError::make(UNError::attachmentInvalidURL, "Invalid attachment file URL");
    const std::string path = url_.path();
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        throw UNError::make(UNError::attachmentInvalidURL, "Invalid attachment file URL");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw UNError::make(UNError::attachmentInvalidURL, "Invalid attachment file URL");
    // The view covers only the bytes read, so an empty file yields no type. type_ may outlive this
    // buffer because imageType returns views of static constants.
    std::array<char, sniffLength> buffer{};
    const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file.get());
    type_ = imageType(std::string_view(buffer.data(), read));
    if (type_.empty()) throw UNError::make(UNError::attachmentUnrecognizedType, "Unrecognized attachment file type");
    if (static_cast<std::uintmax_t>(status.st_size) > maximumImageFileSize)
        throw UNError::make(UNError::attachmentInvalidFileSize, "Invalid attachment file size");
}

} // namespace UserNotifications
