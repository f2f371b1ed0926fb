#pragma once

#include "Outside/Entityset/Comment.hpp"
#include "Outside/Entityset/Image.hpp"

#include <optional>

namespace TesselAppBase {

// The image of the first attachment; absent when there is none.
inline std::optional<Entityset::Image> primaryImage(const Entityset::Comment& comment) {
    if (!comment.attachments || comment.attachments->empty()) return std::nullopt;
    return comment.attachments->front().image;
}

} // namespace TesselAppBase
