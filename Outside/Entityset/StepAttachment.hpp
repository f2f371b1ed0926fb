#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/Video.hpp"

#include <cstdint>
#include <optional>

namespace Entityset {

// A photo, a video, both or neither attached to a recipe step. A video has no coded form, so
// neither has this.
struct StepAttachment {
    std::int64_t id = 0;
    std::optional<Image> image{};
    std::optional<Video> video{};

    friend bool operator==(const StepAttachment&, const StepAttachment&) = default;
};

} // namespace Entityset
