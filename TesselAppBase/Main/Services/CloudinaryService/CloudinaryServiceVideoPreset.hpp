#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace TesselAppBase {

// The upload presets of videos; the raw value names the preset on the API server.
class CloudinaryServiceVideoPreset {
public:
    enum Case : std::uint8_t {
        stepVideos,
        tipSectionVideos,
    };

    constexpr CloudinaryServiceVideoPreset(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // "step_videos", "tip_section_videos".
    std::string_view rawValue() const;
    // Exact, case-sensitive.
    static std::optional<CloudinaryServiceVideoPreset> fromRawValue(std::string_view raw);
    static std::span<const CloudinaryServiceVideoPreset> allCases();

private:
    Case value_;
};

} // namespace TesselAppBase

template <>
struct std::hash<TesselAppBase::CloudinaryServiceVideoPreset> {
    std::size_t operator()(TesselAppBase::CloudinaryServiceVideoPreset preset) const noexcept {
        return std::hash<std::string_view>{}(preset.rawValue());
    }
};
