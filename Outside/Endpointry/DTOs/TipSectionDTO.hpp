#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Endpointry/DTOs/VideoDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Endpointry {

// One section of a cooking tip: a text with a photo, a video, both or neither.
struct TipSectionDTO {
    // Which medium the section shows. Open: any text is held; the two known ones have a case.
    class MediaType {
    public:
        enum Case : std::uint8_t { image, video };
        static constexpr bool codesAsRawValue = true;

        MediaType(Case value);
        explicit MediaType(std::string rawValue) : rawValue_(std::move(rawValue)) {}

        const std::string& rawValue() const { return rawValue_; }
        std::optional<Case> knownCase() const;
        static std::optional<MediaType> fromRawValue(std::string_view raw) { return MediaType(std::string(raw)); }
        static std::span<const Case> knownCases();

        friend bool operator==(const MediaType&, const MediaType&) = default;

    private:
        std::string rawValue_;
    };

    std::int64_t id = 0;
    std::optional<std::string> description{};
    std::optional<MediaType> mediaType{};
    std::optional<ImageDTO> image{};
    std::optional<VideoDTO> video{};

    friend bool operator==(const TipSectionDTO&, const TipSectionDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &TipSectionDTO::id), Foundation::key("description", &TipSectionDTO::description),
        Foundation::key("media_type", &TipSectionDTO::mediaType), Foundation::key("image", &TipSectionDTO::image),
        Foundation::key("video", &TipSectionDTO::video));
};

} // namespace Endpointry
