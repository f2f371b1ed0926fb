/*
 * Moves pixels between CGImage and Cairo in both directions. Wrapping shares the image's bytes and
 * ties a reference to the image to the surface's lifetime, while copying takes a snapshot
 * independent of the surface. Both directions use RGB24 for opaque images and return null when
 * Cairo reports an error.
 */
#include "Platform/UIKit/Drawing/Detail/CairoImageSurface.hpp"

#include <cairo.h>

#include <cstring>

namespace UIKit::detail {

namespace {

// Only the address matters: Cairo uses it to tell this user data from any other.
cairo_user_data_key_t imageKey;

// Cairo calls this when the surface is finally destroyed, dropping the reference that kept the
// pixels alive.
void releaseImage(void* data) { delete static_cast<CGImageRef*>(data); }

} // namespace

cairo_surface_t* CairoImageSurface::wrapping(const CGImageRef& image) {
    if (!image || image->width() == 0 || image->height() == 0) return nullptr;
    // Cairo only reads a source surface, so the const bytes are never written.
    auto* data = const_cast<unsigned char*>(image->bytes().data());
    // Cairo keeps the pointer without copying the bytes, so they must outlive the surface. A row
    // stride that Cairo does not accept yields an error surface.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(data, image->isOpaque() ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                            static_cast<int>(image->width()), static_cast<int>(image->height()),
                                            static_cast<int>(image->bytesPerRow()));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // The shared pointer lives on the heap because Cairo's user data can hold only a raw pointer.
    auto* keep = new CGImageRef(image);
    // When attaching fails, Cairo has not taken the pointer and will not run releaseImage, so it
    // is deleted by hand.
    if (cairo_surface_set_user_data(surface, &imageKey, keep, releaseImage) != CAIRO_STATUS_SUCCESS) {
        delete keep;
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

CGImageRef CairoImageSurface::copy(cairo_surface_t* surface, bool opaque) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    // Finishes any pending drawing, so that the bytes read directly below are up to date.
    cairo_surface_flush(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        cairo_surface_t* converted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(converted);
        cairo_set_source_surface(cr, surface, 0, 0);
        // SOURCE replaces the destination pixels, alpha included, instead of blending over them.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        // Recurses once at most, since the converted surface is ARGB32. If creating it failed, the
        // status check at the top returns null.
        CGImageRef image = copy(converted, opaque);
        cairo_surface_destroy(converted);
        return image;
    }
    opaque = opaque || format == CAIRO_FORMAT_RGB24;
    // The copy packs its rows tightly, 12 bytes for a width of 3, while the source is stepped by
    // Cairo's own stride.
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(width);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* source = cairo_image_surface_get_data(surface);
    std::vector<std::uint8_t> bytes(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = bytes.data() + static_cast<std::size_t>(y) * rowBytes;
        std::memcpy(row, source + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride), rowBytes);
        // The top byte of an RGB24 word is undefined in Cairo. Setting it to 255 lets
        // CGImage::pixel() return the colour components unchanged.
        if (opaque) {
            for (std::size_t x = 0; x < rowBytes; x += 4) {
                std::uint32_t word;
                std::memcpy(&word, row + x, 4);
                word |= 0xFF000000u;
                std::memcpy(row + x, &word, 4);
            }
        }
    }
    return CGImage::make(static_cast<std::size_t>(width), static_cast<std::size_t>(height), rowBytes,
                         std::move(bytes), opaque);
}

} // namespace UIKit::detail
