#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace MediaCloud {

// The kind of asset, which is part of upload and delivery addresses.
class ResourceType {
public:
    enum Case : std::uint8_t { image, video, raw, auto_ };

    constexpr ResourceType(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // "image", "video", "raw", "auto".
    std::string_view rawValue() const;
    static std::optional<ResourceType> fromRawValue(std::string_view raw);

private:
    Case value_;
};

} // namespace MediaCloud
