#pragma once

#include "Platform/Foundation/Coding/Encoder.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace TesselAppBase {

// Where a picture came from, for analytics: taken with the camera or picked from the library.
// Encodes as its raw text.
class MediaSource {
public:
    enum Case : std::uint8_t { camera, library };

    constexpr MediaSource(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // "camera", "library".
    std::string_view rawValue() const;
    // Exact, case-sensitive match.
    static std::optional<MediaSource> fromRawValue(std::string_view rawValue);
    static std::span<const MediaSource> allCases();

    void encode(Foundation::Encoder& encoder) const;

private:
    Case value_;
};

} // namespace TesselAppBase

template <>
struct std::hash<TesselAppBase::MediaSource> {
    std::size_t operator()(TesselAppBase::MediaSource source) const noexcept {
        return std::hash<std::string_view>{}(source.rawValue());
    }
};
