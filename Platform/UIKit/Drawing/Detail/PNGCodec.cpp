/*
 * Reads and writes PNG through Cairo's stream functions, with a cursor over the input bytes as
 * source and a growing Data as sink. decode checks the signature and the size in the header itself
 * before Cairo sees the stream.
 */
#include "Platform/UIKit/Drawing/Detail/PNGCodec.hpp"

#include "Platform/UIKit/Drawing/Detail/CairoImageSurface.hpp"
#include "Platform/UIKit/Drawing/Detail/ImageLimits.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace UIKit::detail {

namespace {

constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

cairo_status_t readChunk(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<Reader*>(closure);
    // offset never passes the end, so the subtraction cannot wrap. A request for more than is left
    // fails whole, which is how a truncated file becomes a read error.
    if (reader->bytes.size() - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes.data() + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t writeChunk(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<Foundation::Data*>(closure)->append({data, length});
    return CAIRO_STATUS_SUCCESS;
}

// The bytes 00 00 01 2C give 300 on a machine of either byte order.
std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

} // namespace

bool PNGCodec::hasSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof signature && std::equal(std::begin(signature), std::end(signature), bytes.begin());
}

CGImageRef PNGCodec::decode(std::span<const std::uint8_t> bytes) {
    // The header chunk comes first: check the size before Cairo allocates for it.
    if (!hasSignature(bytes) || bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return nullptr;
    // The 8 signature bytes are followed by the chunk's length and type, 4 bytes each, so the
    // width starts at 16 and the height at 20.
    const std::uint32_t width = bigEndian32(bytes.data() + 16);
    const std::uint32_t height = bigEndian32(bytes.data() + 20);
    if (width == 0 || height == 0 || !ImageLimits::allows(width, height)) return nullptr;

    Reader reader{bytes};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readChunk, &reader);
    // After a failed read Cairo returns a surface in an error state, not null, so destroying it
    // below is valid either way.
    CGImageRef image = CairoImageSurface::copy(surface, false);
    cairo_surface_destroy(surface);
    return image;
}

std::optional<Foundation::Data> PNGCodec::encode(const CGImageRef& image) {
    cairo_surface_t* surface = CairoImageSurface::wrapping(image);
    if (!surface) return std::nullopt;
    Foundation::Data data;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, writeChunk, &data);
    cairo_surface_destroy(surface);
    // A failed write may already have appended some chunks, so the partial data is dropped.
    if (status != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return data;
}

} // namespace UIKit::detail
