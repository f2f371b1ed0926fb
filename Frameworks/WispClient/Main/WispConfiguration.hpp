#pragma once

#include "Frameworks/WispClient/Main/WispSizeDescriptor.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace WispClient {

// What to request of an image: its geometry, an optional quality and the file format.
struct WispConfiguration {
    // The rendition's file format; its raw value is the format's name.
    class FileFormat {
    public:
        enum Case : std::uint8_t { webp, jpeg, gif, png };

        constexpr FileFormat(Case value) : value_(value) {}
        constexpr operator Case() const { return value_; }

        // "webp", "jpeg", "gif", "png".
        std::string_view rawValue() const;
        // Exactly one of the four raw values, case-sensitive.
        static std::optional<FileFormat> fromRawValue(std::string_view raw);
        // A dot and the raw value, except jpeg, whose files end in ".jpg".
        std::string_view extension() const;

    private:
        Case value_;
    };

    // Every rendition file is called "photo" plus the format's extension.
    static constexpr std::string_view fileBasename = "photo";

    WispConfiguration(WispSizeDescriptor size, std::optional<std::int64_t> quality,
                      FileFormat fileFormat = FileFormat::webp)
        : size(size), quality(quality), fileFormat(fileFormat) {}

    WispSizeDescriptor size;
    // Passed to the CDN unchecked; absent asks for no quality at all.
    std::optional<std::int64_t> quality;
    FileFormat fileFormat;

    friend bool operator==(const WispConfiguration&, const WispConfiguration&) = default;
};

} // namespace WispClient

template <>
struct std::hash<WispClient::WispConfiguration::FileFormat> {
    std::size_t operator()(WispClient::WispConfiguration::FileFormat format) const noexcept {
        return std::hash<std::string_view>{}(format.rawValue());
    }
};
