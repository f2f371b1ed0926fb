#pragma once

#include "Outside/Picturebox/ContentMode.hpp"

namespace Picturebox {

// What one request is for: the size, in points, of the place the picture will fill and how it
// fills it. A fetchable image may choose its download from it; the cache uses the size to tell
// whether a picture it holds is large enough.
struct FetchContext {
    struct Size {
        double width = 0;
        double height = 0;
        friend bool operator==(const Size&, const Size&) = default;
    };

    Size targetDimensions;
    ContentMode targetContentMode = ContentMode::scaleToFill;

    friend bool operator==(const FetchContext&, const FetchContext&) = default;
};

} // namespace Picturebox
