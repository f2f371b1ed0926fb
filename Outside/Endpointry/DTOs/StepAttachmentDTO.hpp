/*
 * Describes one attachment by its id and two independent media fields, bound to JSON through
 * codingKeys.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Endpointry/DTOs/VideoDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>

namespace Endpointry {

// A photo, a video, both or neither attached to a recipe step.
struct StepAttachmentDTO {
    std::int64_t id = 0;
    // Neither field implies or excludes the other, and no member says which is set, so a reader
    // has to test both, including the case where both are absent.
    std::optional<ImageDTO> image{};
    std::optional<VideoDTO> video{};

    friend bool operator==(const StepAttachmentDTO&, const StepAttachmentDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &StepAttachmentDTO::id),
                                                              Foundation::key("image", &StepAttachmentDTO::image),
                                                              Foundation::key("video", &StepAttachmentDTO::video));
};

} // namespace Endpointry
