#pragma once

#include "Platform/UIKit/Drawing/CGImage.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace UIKit::detail {

// Bridges between CGImage and Cairo image surfaces.
struct CairoImageSurface {
    // A surface reading the image's pixels in place; the surface keeps the image alive, so it may
    // outlive the caller's reference. Null when Cairo cannot make it. The caller destroys it.
    static cairo_surface_t* wrapping(const CGImageRef& image);
    // A copy of an ARGB32 or RGB24 surface's pixels (other formats are painted into ARGB32 first).
    // An RGB24 surface, or `opaque`, gives an opaque image with every alpha set to 255. Null for a
    // surface in error.
    static CGImageRef copy(cairo_surface_t* surface, bool opaque);
};

} // namespace UIKit::detail
