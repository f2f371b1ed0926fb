#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/UIKit/Drawing/CGImage.hpp"
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Foundation {
class Bundle;
}

namespace UIKit {

class CGContext;
class UIColor;
class UIImage;
using UIImageRef = std::shared_ptr<const UIImage>;

// A picture: a bitmap (CGImage) with the scale that turns its pixels into points, how it is to be
// rendered, and, for a resizable image, the cap insets that keep their size when it is drawn
// larger. Immutable and shared, always held as UIImageRef; an object with identity: two images
// are the same image only when they are the same object. The "with..." operations make a new
// image over the same bitmap.
class UIImage : public std::enable_shared_from_this<UIImage> {
public:
    enum class RenderingMode : std::uint8_t { automatic, alwaysOriginal, alwaysTemplate };
    enum class ResizingMode : std::uint8_t { tile, stretch };

    // UIImage(): an image without a bitmap, of size zero.
    static UIImageRef make();
    // init(cgImage:scale:orientation:) with the upright orientation. A scale of 0 or less counts
    // as 1. A null bitmap gives the empty image.
    static UIImageRef make(CGImageRef cgImage, CoreGraphics::CGFloat scale = 1);

    // init(named:in:compatibleWith:): the picture `name` in the bundle's Assets/ folder (the main
    // bundle when none is given). The name may have folders ("Icon/ChevronBack"). An image set
    // <name>.imageset/ with a Contents.json is the picture: its files per scale, and its rendering
    // mode from "template-rendering-intent" ("template", "original", else automatic). Otherwise
    // the name may end in a file extension, or the files <name>.png, .jpg, .jpeg and .webp are
    // tried, with the suffixes "" (scale 1), "@2x" and "@3x", and the mode is automatic. The
    // scale wanted is the traits' display scale, or the current traits' when there are no traits
    // or their scale is unspecified; the file of that scale is taken, else the nearest larger
    // scale, else the nearest smaller. Null when no file exists, when the name is empty, absolute
    // or has an empty, "." or ".." part, or when the file does not decode. While a loaded image
    // is alive, asking again for the same unchanged file gives the same object.
    static UIImageRef fromNamed(std::string_view name, const std::shared_ptr<Foundation::Bundle>& bundle = nullptr,
                                const std::optional<UITraitCollection>& traits = std::nullopt);

    // init(data:scale:): decodes PNG, JPEG or WebP (recognised by their signatures, not by any
    // name); null for any other data, damaged data, an animated WebP, or a picture over 32767
    // pixels a side or 256 MiB of pixels. A scale of 0 or less counts as 1.
    static UIImageRef fromData(const Foundation::Data& data, CoreGraphics::CGFloat scale = 1);

    // Points: the bitmap's pixel size divided by the scale; zero for the empty image.
    CoreGraphics::CGSize size() const;
    CoreGraphics::CGFloat scale() const { return scale_; }
    // The bitmap; null for the empty image.
    const CGImageRef& cgImage() const { return cgImage_; }

    RenderingMode renderingMode() const { return renderingMode_; }
    // The same image with that rendering mode (this object when it already has it).
    UIImageRef withRenderingMode(RenderingMode mode) const;

    // Cap insets in points (all zero for an image that is not resizable) and how the part between
    // them is drawn when the image is drawn at another size.
    const UIEdgeInsets& capInsets() const { return capInsets_; }
    ResizingMode resizingMode() const { return resizingMode_; }
    // resizableImage(withCapInsets:resizingMode:): the corners keep their size, the edges between
    // them and the centre are tiled or stretched. Negative insets count as 0.
    UIImageRef resizableImage(const UIEdgeInsets& capInsets, ResizingMode mode = ResizingMode::tile) const;

    // PNG of the bitmap (straight alpha); null for the empty image.
    std::optional<Foundation::Data> pngData() const;
    // Baseline JPEG; quality 0...1 (clamped) maps to libjpeg's 1...100. Transparent parts come out
    // as their premultiplied colour, so fully transparent pixels are black. Null for the empty
    // image.
    std::optional<Foundation::Data> jpegData(CoreGraphics::CGFloat compressionQuality) const;

    // draw(in:): the image scaled into the rectangle (nine-part for a resizable image) in the
    // current drawing context; nothing without one.
    void draw(const CoreGraphics::CGRect& rect) const;
    // draw(at:): at its own size with its top-left corner at the point.
    void draw(CoreGraphics::CGPoint point) const;
    // The same, into a given context.
    void draw(CGContext& context, const CoreGraphics::CGRect& rect) const;
    // As a template in a colour: the picture's alpha alone, filled with the colour (its own alpha
    // counting too), as a view shows a template image in its tint. A dynamic colour is resolved
    // with the current traits.
    void draw(CGContext& context, const CoreGraphics::CGRect& rect, const UIColor& color) const;

    class Key {
        Key() = default;
        friend class UIImage;
    };
    UIImage(Key, CGImageRef cgImage, CoreGraphics::CGFloat scale, RenderingMode renderingMode,
            UIEdgeInsets capInsets, ResizingMode resizingMode);
    UIImage(const UIImage&) = delete;
    UIImage& operator=(const UIImage&) = delete;

private:
    CGImageRef cgImage_;
    CoreGraphics::CGFloat scale_;
    RenderingMode renderingMode_;
    UIEdgeInsets capInsets_;
    ResizingMode resizingMode_;
};

} // namespace UIKit
