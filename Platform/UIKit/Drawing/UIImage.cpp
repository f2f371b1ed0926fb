/*
 * Loads, holds and draws immutable pictures. Encoded bytes go through fromData, which picks a
 * decoder by signature; named pictures go through fromNamed, which gathers one candidate file per
 * scale, chooses among them and asks the shared NamedImageCache before it reads and decodes.
 * Images derived by rendering mode or cap insets share the bitmap pointer of the image they came
 * from. Drawing ends in drawCell, which paints one source rectangle of the bitmap into one
 * destination rectangle with cairo: once for a plain image, and for each of nine cells when there
 * are cap insets.
 */
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/Drawing/Detail/CairoImageSurface.hpp"
#include "Platform/UIKit/Drawing/Detail/ImageSetContents.hpp"
#include "Platform/UIKit/Drawing/Detail/JPEGCodec.hpp"
#include "Platform/UIKit/Drawing/Detail/NamedImageCache.hpp"
#include "Platform/UIKit/Drawing/Detail/PNGCodec.hpp"
#include "Platform/UIKit/Drawing/Detail/WebPCodec.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Geometry/UIScreen.hpp"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UIKit {

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

// NaN, infinity, zero and negative values become 1, because size() and the drawing code divide by
// the scale.
CGFloat validScale(CGFloat scale) { return std::isfinite(scale) && scale > 0 ? scale : 1; }

// Infinity and NaN become 0 as well, so an infinite inset means no cap rather than the largest
// possible one.
CGFloat nonNegative(CGFloat value) { return std::isfinite(value) && value > 0 ? value : 0; }

// A name stays inside the Assets folder: relative, with no empty, "." or ".." folder.
bool isSafeName(std::string_view name) {
    // A NUL inside the name would end the path early at c_str(), and the file opened would not be
    // the one named.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is noticed: for "Icon/" the last pass starts
    // at 5, the name's size, and finds an empty part.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool isImageExtension(std::string_view extension) {
    std::string lower(extension);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower == "png" || lower == "jpg" || lower == "jpeg" || lower == "webp";
}

struct FoundFile {
    std::string path;
    detail::NamedImageCache::Stamp stamp;
};

// Gives the path with a stamp of the file's state, or nothing when there is no regular file there.
// A symbolic link to a regular file counts, since stat follows links.
std::optional<FoundFile> regularFile(std::string path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // Device and inode tell a replaced file from the old one, size and modification time an edited
    // one. The time is joined into nanoseconds: 2 s and 5 ns give 2000000005.
    detail::NamedImageCache::Stamp stamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                                         static_cast<std::int64_t>(info.st_size),
                                         static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                                             info.st_mtim.tv_nsec};
    return FoundFile{std::move(path), stamp};
}

std::optional<Foundation::Data> readFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    Foundation::Data data;
    std::vector<std::uint8_t>& bytes = data.mutableBytes();
    struct stat info;
    // The size is only a hint to avoid regrowing the buffer; the loop below reads to the end of
    // the file whatever fstat said.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::array<std::uint8_t, 65536> chunk;
    for (;;) {
        const ssize_t count = ::read(fd, chunk.data(), chunk.size());
        // A signal arrived before any byte was read, so the read is simply repeated.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0) break;
        bytes.insert(bytes.end(), chunk.data(), chunk.data() + count);
    }
    ::close(fd);
    return data;
}

// The image set folder's Contents.json, parsed once while the file is unchanged; absent when the
// folder has none or it does not parse.
std::optional<detail::ImageSetContents> imageSet(const std::string& folder) {
    const std::optional<FoundFile> contents = regularFile(folder + "/Contents.json");
    if (!contents) return std::nullopt;
    detail::NamedImageCache& cache = detail::NamedImageCache::shared();
    if (std::optional<detail::ImageSetContents> known = cache.findSet(contents->path, contents->stamp)) return known;
    const std::optional<Foundation::Data> json = readFile(contents->path);
    if (!json) return std::nullopt;
    std::optional<detail::ImageSetContents> set = detail::ImageSetContents::fromJSON(*json);
    // Only a set that parsed is stored, so a malformed file is read again on each lookup. The
    // stamp was taken before the read: if the file changes in between, the entry is filed under
    // the old stamp, not the new one.
    if (set) cache.storeSet(contents->path, contents->stamp, *set);
    return set;
}

// One cell of a nine-part drawing: a source rectangle in pixels and a destination in points.
struct Cell {
    double sx, sy, sw, sh;
    double dx, dy, dw, dh;
    bool tileX, tileY;
};

void drawCell(cairo_t* cr, cairo_surface_t* surface, const Cell& cell, CGFloat scale) {
    // A cap of 0 leads to cells without width or height. Skipping them also keeps the divisions
    // below away from zero.
    if (cell.sw <= 0 || cell.sh <= 0 || cell.dw <= 0 || cell.dh <= 0) return;
    cairo_surface_t* part = cairo_surface_create_for_rectangle(surface, cell.sx, cell.sy, cell.sw, cell.sh);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
    // The pattern holds its own reference to the part, as the context later does to the pattern,
    // so each can be released here at once.
    cairo_surface_destroy(part);
    const bool tiles = cell.tileX || cell.tileY;
    // Repeat applies to both axes, but on a stretched axis a single copy of the part spans the
    // whole cell.
    cairo_pattern_set_extend(pattern, tiles ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    // Pattern space is the part's pixels. A tiled axis keeps the image's own pixel size, from the
    // cell's origin; any other axis stretches the part over the cell.
    const double kx = cell.tileX ? scale : cell.sw / cell.dw;
    const double ky = cell.tileY ? scale : cell.sh / cell.dh;
    cairo_matrix_t m;
    // A pattern matrix maps user space to pattern space, hence pixels per point. A 10-pixel part
    // stretched over 20 points from x = 100 has kx = 0.5 and offset -50, so x = 100 reads pixel 0
    // and x = 120 reads pixel 10. Tiled at scale 2, the same part repeats every 5 points.
    cairo_matrix_init(&m, kx, 0, 0, ky, -cell.dx * kx, -cell.dy * ky);
    cairo_pattern_set_matrix(pattern, &m);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
    cairo_new_path(cr);
    cairo_rectangle(cr, cell.dx, cell.dy, cell.dw, cell.dh);
    cairo_fill(cr);
}

} // namespace

// The constructor is public so that std::make_shared can call it, while Key, which only UIImage
// can create, keeps other code on the factories. Images are therefore owned by a shared_ptr, which
// shared_from_this() in withRenderingMode requires.
UIImage::UIImage(Key, CGImageRef cgImage, CGFloat scale, RenderingMode renderingMode, UIEdgeInsets capInsets,
                 ResizingMode resizingMode)
    : cgImage_(std::move(cgImage)),
      scale_(scale),
      renderingMode_(renderingMode),
      capInsets_(capInsets),
      resizingMode_(resizingMode) {}

UIImageRef UIImage::make() {
    return std::make_shared<const UIImage>(Key(), nullptr, 1, RenderingMode::automatic, UIEdgeInsets{},
                                           ResizingMode::tile);
}

// The scale is cleaned here, the one way in for a caller's scale; the deriving methods copy scale_
// unchanged.
UIImageRef UIImage::make(CGImageRef cgImage, CGFloat scale) {
    return std::make_shared<const UIImage>(Key(), std::move(cgImage), validScale(scale), RenderingMode::automatic,
                                           UIEdgeInsets{}, ResizingMode::tile);
}

UIImageRef UIImage::fromData(const Foundation::Data& data, CGFloat scale) {
    const std::span<const std::uint8_t> bytes = data.bytes();
    CGImageRef image;
    if (detail::PNGCodec::hasSignature(bytes)) {
        image = detail::PNGCodec::decode(bytes);
    } else if (detail::JPEGCodec::hasSignature(bytes)) {
        image = detail::JPEGCodec::decode(bytes);
    } else if (detail::WebPCodec::hasSignature(bytes)) {
        image = detail::WebPCodec::decode(bytes);
    }
    // Null both when no signature matched and when the chosen decoder gave nothing.
    if (!image) return nullptr;
    return make(std::move(image), scale);
}

UIImageRef UIImage::fromNamed(std::string_view name, const std::shared_ptr<Foundation::Bundle>& bundle,
                              const std::optional<UITraitCollection>& traits) {
    if (!isSafeName(name)) return nullptr;
    const std::shared_ptr<Foundation::Bundle> source = bundle ? bundle : Foundation::Bundle::main();
    if (!source) return nullptr;

    static constexpr std::array<std::pair<int, std::string_view>, 3> scales{{{1, ""}, {2, "@2x"}, {3, "@3x"}}};
    std::array<std::optional<FoundFile>, 3> files;
    RenderingMode renderingMode = RenderingMode::automatic;
    std::string stem = source->bundlePath() + "/Assets/" + std::string(name);
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    // The dot counts only after the last slash, so "v1.png/Back" has no extension. In "Icon.big"
    // the ending is not an image extension, and the whole name stays the stem.
    const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash) &&
                              isImageExtension(name.substr(dot + 1));

    // A name with an extension skips the image set. Once a set has parsed it is final: if none of
    // its files exist the result is null, without trying loose files.
    if (std::optional<detail::ImageSetContents> set = hasExtension ? std::nullopt : imageSet(stem + ".imageset")) {
        // A name with an image set is that set: its files and its rendering intent.
        renderingMode = set->renderingMode;
        for (std::size_t s = 0; s < scales.size(); ++s) {
            if (set->filenames[s]) files[s] = regularFile(stem + ".imageset/" + *set->filenames[s]);
        }
    } else {
        // "<stem><@Nx>.<extension>", with the extension given in the name or any we decode.
        static constexpr std::array<std::string_view, 4> knownExtensions{"png", "jpg", "jpeg", "webp"};
        std::array<std::string, 4> extensions;
        std::size_t extensionCount = 0;
        if (hasExtension) {
            extensions[extensionCount++] = std::string(name.substr(dot + 1));
            // Cuts the extension off the stem: "Icon.png" has 8 characters with the dot at 4, so
            // the last 4 go.
            stem.resize(stem.size() - (name.size() - dot));
        } else {
            for (std::string_view extension : knownExtensions) extensions[extensionCount++] = std::string(extension);
        }
        for (std::size_t s = 0; s < scales.size(); ++s) {
            // The first extension that exists wins for each scale, so a .png hides a .jpg of the
            // same name and scale.
            for (std::size_t e = 0; e < extensionCount && !files[s]; ++e) {
                files[s] = regularFile(stem + std::string(scales[s].second) + "." + extensions[e]);
            }
        }
    }

    CGFloat wanted = traits ? traits->displayScale : 0;
    // The negated test treats NaN like an unspecified scale.
    if (!(wanted > 0)) wanted = UITraitCollection::current().displayScale;
    if (!(wanted > 0)) wanted = UIScreen::main().scale();
    // The exact scale, else the nearest larger, else the nearest smaller.
    std::optional<std::size_t> chosen;
    // The scales ascend, so the first file at or above the wanted scale is the nearest one.
    // Wanting 2 with files at 1 and 3 takes 3; wanting 4 finds nothing here, and the loop below
    // takes 3.
    for (std::size_t s = 0; s < scales.size(); ++s) {
        if (files[s] && scales[s].first >= wanted) {
            chosen = s;
            break;
        }
    }
    // Testing before decrementing lets the unsigned index count 2, 1, 0 and stop without wrapping
    // round.
    for (std::size_t s = scales.size(); !chosen && s-- > 0;) {
        if (files[s]) chosen = s;
    }
    if (!chosen) return nullptr;

    const FoundFile& file = *files[*chosen];
    detail::NamedImageCache& cache = detail::NamedImageCache::shared();
    // The rendering mode belongs to the lookup because the file's stamp does not cover it: editing
    // Contents.json can change the mode while the picture file stays the same.
    if (UIImageRef cached = cache.find(file.path, file.stamp, renderingMode)) return cached;
    const std::optional<Foundation::Data> data = readFile(file.path);
    if (!data) return nullptr;
    UIImageRef image = fromData(*data, scales[*chosen].first);
    if (!image) return nullptr;
    // The mode is applied before storing, so the object put in the cache is the very one returned.
    image = image->withRenderingMode(renderingMode);
    cache.store(file.path, file.stamp, image);
    return image;
}

// A bitmap of 30 by 20 pixels at scale 2 measures 15 by 10 points.
CoreGraphics::CGSize UIImage::size() const {
    if (!cgImage_) return {};
    return {static_cast<CGFloat>(cgImage_->width()) / scale_, static_cast<CGFloat>(cgImage_->height()) / scale_};
}

UIImageRef UIImage::withRenderingMode(RenderingMode mode) const {
    if (mode == renderingMode_) return shared_from_this();
    return std::make_shared<const UIImage>(Key(), cgImage_, scale_, mode, capInsets_, resizingMode_);
}

// Insets that all come out as 0 make draw() treat the image as plain, whatever the mode.
UIImageRef UIImage::resizableImage(const UIEdgeInsets& capInsets, ResizingMode mode) const {
    const UIEdgeInsets insets{nonNegative(capInsets.top), nonNegative(capInsets.left), nonNegative(capInsets.bottom),
                              nonNegative(capInsets.right)};
    return std::make_shared<const UIImage>(Key(), cgImage_, scale_, renderingMode_, insets, mode);
}

std::optional<Foundation::Data> UIImage::pngData() const { return detail::PNGCodec::encode(cgImage_); }

std::optional<Foundation::Data> UIImage::jpegData(CGFloat compressionQuality) const {
    return detail::JPEGCodec::encode(cgImage_, compressionQuality);
}

void UIImage::draw(const CGRect& rect) const {
    if (CGContext* context = UIGraphicsGetCurrentContext()) draw(*context, rect);
}

void UIImage::draw(CoreGraphics::CGPoint point) const { draw(CGRect{point, size()}); }

void UIImage::draw(CGContext& context, const CGRect& rect) const {
    if (rect.isNull()) return;
    const CGRect r = rect.standardized();
    if (r.isEmpty() || !std::isfinite(r.size.width) || !std::isfinite(r.size.height)) return;
    // The rectangle checks come first, so their returns have no surface to release. Nothing below
    // tests cgImage_, so an image without a bitmap has to stop at the null check here.
    cairo_surface_t* surface = detail::CairoImageSurface::wrapping(cgImage_);
    if (!surface) return;
    cairo_t* cr = context.cairo();
    // Brackets the source and antialiasing changes, so the caller's settings return at
    // cairo_restore.
    cairo_save(cr);

    const double width = static_cast<double>(cgImage_->width());
    const double height = static_cast<double>(cgImage_->height());
    const bool resizable = capInsets_ != UIEdgeInsets{};
    if (!resizable) {
        drawCell(cr, surface, {0, 0, width, height, r.origin.x, r.origin.y, r.size.width, r.size.height, false, false},
                 scale_);
    } else {
        // Caps in whole pixels, each no larger than what the image has left after the other.
        const double left = std::min(std::round(capInsets_.left * scale_), width);
        // The left cap has priority: in an image 10 pixels wide with caps of 6 on both sides, left
        // is 6, right becomes 4, and the middle is 0 wide and gets skipped.
        const double right = std::min(std::round(capInsets_.right * scale_), width - left);
        const double top = std::min(std::round(capInsets_.top * scale_), height);
        const double bottom = std::min(std::round(capInsets_.bottom * scale_), height - top);
        // The caps keep their size in points, shrunk together when the rectangle is smaller.
        double capLeft = left / scale_, capRight = right / scale_;
        double capTop = top / scale_, capBottom = bottom / scale_;
        if (capLeft + capRight > r.size.width) {
            // Two caps of 10 points in a width of 15 give f = 0.75, so each shrinks to 7.5 and no
            // middle remains.
            const double f = r.size.width / (capLeft + capRight);
            capLeft *= f;
            capRight *= f;
        }
        if (capTop + capBottom > r.size.height) {
            const double f = r.size.height / (capTop + capBottom);
            capTop *= f;
            capBottom *= f;
        }
        // Indexes 0, 1 and 2 are left, middle, right for x and top, middle, bottom for y. An image
        // 30 pixels wide at scale 1 with caps of 10, drawn 100 points wide from x = 0, has sources
        // at 0, 10, 20, each 10 wide, and destinations at 0, 10, 90 with widths 10, 80, 10.
        const double sxs[3] = {0, left, width - right};
        const double sws[3] = {left, width - left - right, right};
        const double sys[3] = {0, top, height - bottom};
        const double shs[3] = {top, height - top - bottom, bottom};
        const double dxs[3] = {r.origin.x, r.origin.x + capLeft, r.maxX() - capRight};
        const double dws[3] = {capLeft, r.size.width - capLeft - capRight, capRight};
        const double dys[3] = {r.origin.y, r.origin.y + capTop, r.maxY() - capBottom};
        const double dhs[3] = {capTop, r.size.height - capTop - capBottom, capBottom};
        const bool tile = resizingMode_ == ResizingMode::tile;
        // Neighbouring cells share their edges exactly: without antialiasing each pixel belongs to
        // one cell, so no seam shows where two partly covered edges would meet.
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Only the middle column tiles across and only the middle row tiles down: corners
                // do neither, and the centre does both.
                drawCell(cr, surface,
                         {sxs[column], sys[row], sws[column], shs[row], dxs[column], dys[row], dws[column], dhs[row],
                          tile && column == 1, tile && row == 1},
                         scale_);
            }
        }
    }
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

void UIImage::draw(CGContext& context, const CGRect& rect, const UIColor& color) const {
    cairo_t* cr = context.cairo();
    // The group collects the picture in a temporary surface instead of the target. When draw()
    // returns early the group stays transparent, and the mask below paints nothing.
    cairo_push_group(cr);
    draw(context, rect);
    cairo_pattern_t* coverage = cairo_pop_group(cr);
    // The colour is set after the pop, because cairo_pop_group restores the state saved when the
    // group began. This save in turn gives the caller's fill colour back.
    context.saveGState();
    context.setFillColor(color);
    context.applyFill();
    // The mask uses only the group's alpha, so the picture's own colours have no effect. Where the
    // picture's alpha is 0.5 and the colour's is 0.5, the paint has alpha 0.25.
    cairo_mask(cr, coverage);
    context.restoreGState();
    cairo_pattern_destroy(coverage);
}

} // namespace UIKit
