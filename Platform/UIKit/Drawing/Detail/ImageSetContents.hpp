#pragma once

#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <array>
#include <optional>
#include <string>

namespace UIKit::detail {

// What an image set's Contents.json says: the file of each scale and how the picture is to be
// rendered ("properties": {"template-rendering-intent": "template" | "original"}; without it, or
// with any other value, automatic). Entries for another appearance (dark, high contrast) are
// skipped, so the set shows its any-appearance files; of two entries for one scale the first
// counts. A file name must name a file inside the set.
struct ImageSetContents {
    // Indexed by scale - 1, for 1x, 2x and 3x.
    std::array<std::optional<std::string>, 3> filenames;
    UIImage::RenderingMode renderingMode = UIImage::RenderingMode::automatic;

    // Absent when the text is not JSON or its top level is not an object.
    static std::optional<ImageSetContents> fromJSON(const Foundation::Data& json);
};

} // namespace UIKit::detail
