/*
 * Decodes JPEG bytes into 32-bit pixels and encodes images back, driving libjpeg one row at a
 * time. decode and encode each own a job object, pass it to runDecode or runEncode, and use its
 * contents only when that returns true. The error manager has to be installed and setjmp called
 * before the libjpeg object is created, because a fatal error lands at that setjmp. The job
 * destructors release the library's state after success and failure alike.
 */
#include "Platform/UIKit/Drawing/Detail/JPEGCodec.hpp"

#include "Platform/UIKit/Drawing/Detail/ImageLimits.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace UIKit::detail {

namespace {

// Cairo's ARGB32 word in memory order.
constexpr J_COLOR_SPACE pixelOrder = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the setjmp of the function that drives libjpeg. That function keeps only trivially destructible
// locals; everything it changes lives in the job owned by its caller, so nothing is left
// indeterminate or undestroyed by the jump.
struct ErrorManager {
    // Has to stay the first member: info->err points at base, and exitWithError casts that pointer
    // back to the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void exitWithError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings (a truncated scan, junk before a marker) are not worth a line on standard error.
void ignoreMessage(j_common_ptr) {}

// jpeg_std_error fills in the whole table, so the two replacements must come after it.
void installErrorManager(ErrorManager& manager) {
    jpeg_std_error(&manager.base);
    manager.base.error_exit = exitWithError;
    manager.base.output_message = ignoreMessage;
}

struct DecodeJob {
    jpeg_decompress_struct info{};
    ErrorManager error{};
    // Becomes true only once jpeg_create_decompress has returned, so the destructor leaves an info
    // that was never set up alone.
    bool created = false;
    std::vector<std::uint8_t> pixels;
    // One row of four ink bytes per pixel; stays empty unless the picture is CMYK or YCCK.
    std::vector<std::uint8_t> cmykRow;
    std::size_t width = 0;
    std::size_t height = 0;
    ~DecodeJob() {
        if (created) jpeg_destroy_decompress(&info);
    }
};

// Multiplies two values on the 0...255 scale and rounds: 128 and 128 give (16384 + 127) / 255 =
// 64, and 255 leaves the other value unchanged.
std::uint8_t mul255(unsigned a, unsigned b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

// Each ink is first turned into the light it lets through (255 for no ink), so a colour is that
// value times the one for black. Plain inks 255, 0, 0, 0 become 0, 255, 255, 255 and the word
// 0xFF00FFFF, which is cyan.
void storeCMYKRow(const std::uint8_t* cmyk, std::uint8_t* out, std::size_t width, bool inverted) {
    for (std::size_t x = 0; x < width; ++x, cmyk += 4, out += 4) {
        // Adobe writes the inks inverted; otherwise they are plain amounts of ink.
        const unsigned c = inverted ? cmyk[0] : 255u - cmyk[0];
        const unsigned m = inverted ? cmyk[1] : 255u - cmyk[1];
        const unsigned y = inverted ? cmyk[2] : 255u - cmyk[2];
        const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
        const std::uint32_t word = 0xFF000000u | (std::uint32_t{mul255(c, k)} << 16) |
                                   (std::uint32_t{mul255(m, k)} << 8) | mul255(y, k);
        std::memcpy(out, &word, 4);
    }
}

bool runDecode(DecodeJob& job, std::span<const std::uint8_t> bytes) {
    installErrorManager(job.error);
    job.info.err = &job.error.base;
    // Control comes back here with a non-zero value when exitWithError jumps, and the failure is
    // then an ordinary false to the caller.
    if (setjmp(job.error.jump)) return false;

    jpeg_create_decompress(&job.info);
    job.created = true;
    jpeg_mem_src(&job.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&job.info, TRUE) != JPEG_HEADER_OK) return false;
    // The header alone gives the size, so the limit is applied before jpeg_start_decompress and
    // the resize below reserve memory for the picture.
    if (job.info.image_width == 0 || job.info.image_height == 0 ||
        !ImageLimits::allows(job.info.image_width, job.info.image_height)) {
        return false;
    }
    // libjpeg turns YCCK into CMYK but neither into RGB, so both are read as CMYK and converted
    // row by row here.
    const bool cmyk = job.info.jpeg_color_space == JCS_CMYK || job.info.jpeg_color_space == JCS_YCCK;
    job.info.out_color_space = cmyk ? JCS_CMYK : pixelOrder;
    jpeg_start_decompress(&job.info);

    job.width = job.info.output_width;
    job.height = job.info.output_height;
    const std::size_t rowBytes = 4 * job.width;
    job.pixels.resize(rowBytes * job.height);
    if (cmyk) job.cmykRow.resize(rowBytes);
    // jpeg_read_scanlines advances output_scanline itself, which is why the loop has no counter
    // and the row address is worked out before the call.
    while (job.info.output_scanline < job.info.output_height) {
        std::uint8_t* row = job.pixels.data() + job.info.output_scanline * rowBytes;
        JSAMPROW target = cmyk ? job.cmykRow.data() : row;
        if (jpeg_read_scanlines(&job.info, &target, 1) != 1) return false;
        if (cmyk) storeCMYKRow(job.cmykRow.data(), row, job.width, job.info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&job.info);
    return true;
}

struct EncodeJob {
    jpeg_compress_struct info{};
    ErrorManager error{};
    bool created = false;
    // Starting from null and size 0 makes jpeg_mem_dest allocate with malloc, hence the free in
    // the destructor. Pointer and size are final only after jpeg_finish_compress.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ~EncodeJob() {
        if (created) jpeg_destroy_compress(&info);
        std::free(buffer);
    }
};

bool runEncode(EncodeJob& job, const CGImage& image, int quality) {
    installErrorManager(job.error);
    job.info.err = &job.error.base;
    if (setjmp(job.error.jump)) return false;

    jpeg_create_compress(&job.info);
    job.created = true;
    jpeg_mem_dest(&job.info, &job.buffer, &job.size);
    job.info.image_width = static_cast<JDIMENSION>(image.width());
    job.info.image_height = static_cast<JDIMENSION>(image.height());
    job.info.input_components = 4;
    // The fourth byte is treated as padding, so alpha is dropped. With premultiplied colours,
    // half-transparent white (128, 128, 128) is written as mid grey, as if drawn over black.
    job.info.in_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    // The defaults depend on in_color_space, so that is set first; they also reset the quality, so
    // that is set after.
    jpeg_set_defaults(&job.info);
    jpeg_set_quality(&job.info, quality, TRUE);
    jpeg_start_compress(&job.info, TRUE);
    const std::uint8_t* bytes = image.bytes().data();
    while (job.info.next_scanline < job.info.image_height) {
        // libjpeg only reads the input rows.
        JSAMPROW row = const_cast<std::uint8_t*>(bytes + job.info.next_scanline * image.bytesPerRow());
        jpeg_write_scanlines(&job.info, &row, 1);
    }
    jpeg_finish_compress(&job.info);
    return true;
}

} // namespace

// The start-of-image marker FF D8, then the FF that opens the next marker.
bool JPEGCodec::hasSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

CGImageRef JPEGCodec::decode(std::span<const std::uint8_t> bytes) {
    if (!hasSignature(bytes)) return nullptr;
    DecodeJob job;
    if (!runDecode(job, bytes)) return nullptr;
    return CGImage::make(job.width, job.height, 4 * job.width, std::move(job.pixels), true);
}

std::optional<Foundation::Data> JPEGCodec::encode(const CGImageRef& image, CoreGraphics::CGFloat quality) {
    if (!image || image->width() == 0 || image->height() == 0) return std::nullopt;
    // clamp passes NaN through and lround has no defined result for it, so it is replaced first.
    // After that 0.75 gives 75, while 0.004 rounds to 0 and is raised to 1.
    if (std::isnan(quality)) quality = 0;
    const long scaled = std::lround(std::clamp<CoreGraphics::CGFloat>(quality, 0, 1) * 100);
    const int libjpegQuality = static_cast<int>(std::clamp<long>(scaled, 1, 100));
    EncodeJob job;
    if (!runEncode(job, *image, libjpegQuality)) return std::nullopt;
    return Foundation::Data(job.buffer, job.size);
}

} // namespace UIKit::detail
