/*
 * Draws new images off screen: resized, turned or padded copies, colour tiles, and text on a
 * filled shape. Apart from scaleAspectResized, which uses a renderer, the drawing happens inside a
 * detail::ImageContextScope, and the image must be taken before that scope ends. The shorter
 * overloads fill in defaults and pass on to the fullest one, and resizableImage builds on
 * makeUIImage. On failure the text functions give null, while the others give an empty image.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIImage+Utils.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/UIKit/AVFoundation/AVMakeRect.hpp"
#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/NSAttributedStringKey.hpp"
#include "Platform/UIKit/Text/NSParagraphStyle.hpp"
#include "Platform/UIKit/Drawing/UIBezierPath.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"
#include "Platform/UIKit/Geometry/UIScreen.hpp"

#include <cmath>
#include <string>
#include <utility>

namespace TesselAppBase {

namespace detail {

// Ends the image context it began, whatever happens in between.
class ImageContextScope {
public:
    // The false asks for a canvas that is not opaque, so whatever is left undrawn stays
    // transparent.
    ImageContextScope(CoreGraphics::CGSize size, CoreGraphics::CGFloat scale) {
        UIKit::UIGraphicsBeginImageContextWithOptions(size, false, scale);
    }
    // Contexts form a stack and this call pops the top one, so nested scopes have to end in the
    // reverse order of their creation.
    ~ImageContextScope() { UIKit::UIGraphicsEndImageContext(); }
    // A copy would end the context a second time and could pop one that belongs to an outer
    // drawing.
    ImageContextScope(const ImageContextScope&) = delete;
    ImageContextScope& operator=(const ImageContextScope&) = delete;

    // This and image() act on whichever context is on top, so they may be used only while this
    // scope is the innermost.
    UIKit::CGContext* context() const { return UIKit::UIGraphicsGetCurrentContext(); }
    UIKit::UIImageRef image() const { return UIKit::UIGraphicsGetImageFromCurrentImageContext(); }
};

} // namespace detail

UIKit::UIImageRef scaleAspectResized(const UIKit::UIImage& image, CoreGraphics::CGSize fittingSize,
                                     UIKit::UIImage::RenderingMode renderingMode) {
    // AVMakeRect has no answer for a box that is not finite, so such a box gets nothing, as one
    // without area does.
    const bool drawable = std::isfinite(fittingSize.width) && std::isfinite(fittingSize.height) &&
                          fittingSize.width > 0 && fittingSize.height > 0;
    // Even the empty image carries the requested rendering mode.
    if (!drawable) return UIKit::UIImage::make()->withRenderingMode(renderingMode);
    // A 200 by 100 image in a 50 by 50 box gives a 50 by 25 rectangle, centred at y = 12.5. Only
    // its size is used below, so the result has no margins.
    const CoreGraphics::CGRect fitted = AVFoundation::AVMakeRect(image.size(), {{0, 0}, fittingSize});
    const CoreGraphics::CGSize size = fitted.size;
    const UIKit::UIGraphicsImageRenderer renderer(size);
    const UIKit::UIImageRef resized =
        renderer.image([&](UIKit::UIGraphicsImageRendererContext&) { image.draw(CoreGraphics::CGRect{{0, 0}, size}); });
    return resized->withRenderingMode(renderingMode);
}

UIKit::UIImageRef rotate(const UIKit::UIImage& image, CoreGraphics::CGFloat by) {
    const CoreGraphics::CGSize size = image.size();
    const CoreGraphics::CGAffineTransform rotation = CoreGraphics::CGAffineTransform::makeRotation(by);
    // Turning the rectangle also moves its origin, so only the size of the bounding box is kept:
    // 100 by 50 after a quarter turn needs about 50 by 100.
    const CoreGraphics::CGSize canvas = CoreGraphics::CGRect{{0, 0}, size}.applying(rotation).size;
    const detail::ImageContextScope scope(canvas, image.scale());
    UIKit::CGContext* context = scope.context();
    if (!context || size.width <= 0 || size.height <= 0) return UIKit::UIImage::make();
    // The origin goes to the middle of the canvas before the turn; in the other order the shift
    // would itself be turned and the image would land off centre.
    context->translateBy(canvas.width / 2, canvas.height / 2);
    context->rotate(by);
    // Starting at minus half the size puts the image's centre on the origin, so a 100 by 50 image
    // is drawn from (-50, -25).
    image.draw(CoreGraphics::CGRect{{-size.width / 2, -size.height / 2}, size});
    const UIKit::UIImageRef rotated = scope.image();
    return rotated ? rotated : UIKit::UIImage::make();
}

UIKit::UIImageRef makeUIImage(const UIKit::UIColorRef& color, CoreGraphics::CGSize tileSize,
                              CoreGraphics::CGFloat cornerRadius, const UIKit::UIColorRef& outlineColor,
                              CoreGraphics::CGFloat outlineSize) {
    // A 1 by 1 tile with a radius of 4 gives a 9 by 9 canvas: 4 points for the corners on each
    // side and 1 point between them.
    const CoreGraphics::CGSize canvas{tileSize.width + 2 * cornerRadius, tileSize.height + 2 * cornerRadius};
    CoreGraphics::CGRect shapeRect{{0, 0}, canvas};
    // A stroke lies half on each side of its path, so the inset keeps its outer edge on the
    // canvas. With an outline of 2 the path moves in by 1 and the stroke covers 0 to 2 from the
    // edge.
    if (outlineSize != 0) shapeRect = shapeRect.insetBy(outlineSize / 2, outlineSize / 2);
    const auto shape = UIKit::UIBezierPath::makeRoundedRect(shapeRect, cornerRadius);

    UIKit::UIImageRef bitmap;
    {
        const detail::ImageContextScope scope(canvas, UIKit::UIScreen::main().scale());
        if (scope.context()) {
            if (outlineSize != 0) {
                shape->setLineWidth(outlineSize);
                // Without a colour the stroke uses the one already current in the context.
                if (outlineColor) outlineColor->setStroke();
                shape->stroke();
            }
            if (color) color->setFill();
            // Filling after the stroke covers its inner half; a translucent colour lets that half
            // show through.
            shape->fill();
            bitmap = scope.image();
        }
    }
    // The block above has closed by now, so the context is already ended when a failure is
    // reported.
    if (!bitmap) {
        Base::assertionFailure("Unable to render image from the provided color");
        return UIKit::UIImage::make();
    }
    return bitmap;
}

UIKit::UIImageRef makeUIImage(const UIKit::UIColorRef& color, CoreGraphics::CGFloat cornerRadius) {
    return makeUIImage(color, {1, 1}, cornerRadius);
}

UIKit::UIImageRef inset(const UIKit::UIImage& image, const UIKit::UIEdgeInsets& by) {
    const CoreGraphics::CGSize size = image.size();
    // With insets of -2 on the left and right a 10 point wide image gets a canvas of 6, and
    // drawing from x = -2 cuts 2 points off each side.
    const CoreGraphics::CGSize canvas{by.left + size.width + by.right, by.top + size.height + by.bottom};
    const detail::ImageContextScope scope(canvas, image.scale());
    if (!scope.context()) return UIKit::UIImage::make();
    image.draw(CoreGraphics::CGPoint{by.left, by.top});
    const UIKit::UIImageRef result = scope.image();
    return result ? result : UIKit::UIImage::make();
}

} // namespace TesselAppBase

namespace TesselAppBase::UIImage {

UIKit::UIImageRef resizableImage(const UIKit::UIColorRef& withColor, CoreGraphics::CGFloat cornerRadius) {
    const UIKit::UIImageRef tile = makeUIImage(withColor, cornerRadius);
    // The caps take up the rounded corners and leave the 1 by 1 middle as the part that is
    // repeated.
    return tile->resizableImage({cornerRadius, cornerRadius, cornerRadius, cornerRadius},
                                UIKit::UIImage::ResizingMode::tile);
}

UIKit::UIImageRef imageWithNumber(std::string_view text, const UIKit::UIFontRef& font,
                                  const UIKit::UIColorRef& backgroundColor, CoreGraphics::CGSize size) {
    return imageWithText(text, UIKit::NSTextAlignment::center, font, UIKit::UIColor::white(), backgroundColor, size,
                         UIKit::UIRectCorner::allCorners(), 3);
}

UIKit::UIImageRef imageWithText(std::string_view text, UIKit::NSTextAlignment textAlignment, const UIKit::UIFontRef& font,
                                const UIKit::UIColorRef& textColor, const UIKit::UIColorRef& backgroundColor,
                                CoreGraphics::CGSize size, UIKit::UIRectCorner byRoundingCorners,
                                CoreGraphics::CGFloat cornerRadius) {
    // Equal horizontal and vertical radii make the corners circular.
    const auto path = UIKit::UIBezierPath::makeRoundedRect(CoreGraphics::CGRect{{0, 0}, size}, byRoundingCorners,
                                                           CoreGraphics::CGSize{cornerRadius, cornerRadius});
    return imageWithText(text, textAlignment, font, textColor, backgroundColor, *path);
}

UIKit::UIImageRef imageWithText(std::string_view text, const UIKit::UIFontRef& font, const UIKit::UIColorRef& textColor,
                                const UIKit::UIColorRef& backgroundColor, CoreGraphics::CGSize size,
                                CoreGraphics::CGFloat cornerRadius) {
    return imageWithText(text, UIKit::NSTextAlignment::center, font, textColor, backgroundColor, size,
                         UIKit::UIRectCorner::allCorners(), cornerRadius);
}

UIKit::UIImageRef imageWithText(std::string_view text, UIKit::NSTextAlignment textAlignment, const UIKit::UIFontRef& font,
                                const UIKit::UIColorRef& textColor, const UIKit::UIColorRef& backgroundColor,
                                const UIKit::UIBezierPath& backgroundPath) {
    // This comes before the bounds are read and before a context is begun, so there is nothing to
    // undo.
    if (backgroundPath.isEmpty()) return nullptr;
    const CoreGraphics::CGSize canvas = backgroundPath.bounds().size;
    const detail::ImageContextScope scope(canvas, UIKit::UIScreen::main().scale());
    if (!scope.context()) return nullptr;

    if (backgroundColor) backgroundColor->setFill();
    backgroundPath.fill();
    // A clip affects only later drawing, so it has to be set before the text; it lasts until the
    // context ends.
    backgroundPath.addClip();

    UIKit::NSParagraphStyle paragraph;
    // The alignment arranges lines within the text block; the block itself is centred by the point
    // computed below, whatever the alignment.
    paragraph.alignment = textAlignment;
    UIKit::NSAttributedString::Attributes attributes;
    // A missing colour or font is left out of the attributes, so the text system's default
    // applies.
    if (textColor) attributes.set(UIKit::NSAttributedStringKey::foregroundColor(), textColor);
    if (font) attributes.set(UIKit::NSAttributedStringKey::font(), font);
    attributes.set(UIKit::NSAttributedStringKey::paragraphStyle(), paragraph);
    const UIKit::NSAttributedString attributed(text, std::move(attributes));
    const CoreGraphics::CGSize textSize = attributed.size();
    // On a 40 by 20 canvas, text of 30 by 12 starts at (5, 4). Text 50 wide starts at x = -5 and
    // so loses the same amount on both sides.
    attributed.draw(CoreGraphics::CGPoint{(canvas.width - textSize.width) / 2, (canvas.height - textSize.height) / 2});
    return scope.image();
}

} // namespace TesselAppBase::UIImage
