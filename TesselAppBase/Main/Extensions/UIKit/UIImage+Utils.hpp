#pragma once

#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Text/NSTextAlignment.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/Geometry/UIRectCorner.hpp"

#include <string_view>

namespace UIKit {
class UIBezierPath;
}

namespace TesselAppBase {

// The image drawn into the largest rectangle of its aspect ratio that fits the size, at the main
// screen's scale, with the rendering mode. The empty image when that rectangle has no area: a
// fitting size with a side that is zero, negative or not finite, or an empty image.
UIKit::UIImageRef scaleAspectResized(const UIKit::UIImage& image, CoreGraphics::CGSize fittingSize,
                                     UIKit::UIImage::RenderingMode renderingMode);

// The image turned by the angle (radians) about its centre, on a transparent canvas as large as
// the turned bounding box, at the image's scale. The empty image for an image without area or an
// angle that is not finite.
UIKit::UIImageRef rotate(const UIKit::UIImage& image, CoreGraphics::CGFloat by);

// UIImage(color:tileSize:cornerRadius:outlineColor:outlineSize:): a rounded tile of the colour,
// tile size plus twice the radius on each side, at the main screen's scale; an outline, when its
// size is not 0, shows as the outer half of a stroke of that width. A canvas that cannot be drawn
// (negative or non-finite sizes) raises an assertion failure in debug builds and gives the empty
// image otherwise.
UIKit::UIImageRef makeUIImage(const UIKit::UIColorRef& color, CoreGraphics::CGSize tileSize,
                              CoreGraphics::CGFloat cornerRadius, const UIKit::UIColorRef& outlineColor = UIKit::UIColor::black(),
                              CoreGraphics::CGFloat outlineSize = 0);
// With a 1 by 1 tile and no outline.
UIKit::UIImageRef makeUIImage(const UIKit::UIColorRef& color, CoreGraphics::CGFloat cornerRadius);

// The image with transparent margins (negative insets crop), at the image's scale; the empty
// image when nothing could be drawn.
UIKit::UIImageRef inset(const UIKit::UIImage& image, const UIKit::UIEdgeInsets& by);

} // namespace TesselAppBase

namespace TesselAppBase::UIImage {

// A (1 + 2 x radius) points square tile of the colour, resizable with the radius as cap insets
// and tiling, so its corners keep their shape at any size. Never null.
UIKit::UIImageRef resizableImage(const UIKit::UIColorRef& withColor, CoreGraphics::CGFloat cornerRadius);

// White centred text on the background with all four corners rounded by 3 points.
UIKit::UIImageRef imageWithNumber(std::string_view text, const UIKit::UIFontRef& font,
                                  const UIKit::UIColorRef& backgroundColor, CoreGraphics::CGSize size);

// The text centred on a rectangle of the size at the origin with the chosen corners rounded by
// the radius. Null when no canvas can be made for the size.
UIKit::UIImageRef imageWithText(std::string_view text, UIKit::NSTextAlignment textAlignment, const UIKit::UIFontRef& font,
                                const UIKit::UIColorRef& textColor, const UIKit::UIColorRef& backgroundColor,
                                CoreGraphics::CGSize size, UIKit::UIRectCorner byRoundingCorners,
                                CoreGraphics::CGFloat cornerRadius);
// Centre alignment, all four corners.
UIKit::UIImageRef imageWithText(std::string_view text, const UIKit::UIFontRef& font, const UIKit::UIColorRef& textColor,
                                const UIKit::UIColorRef& backgroundColor, CoreGraphics::CGSize size,
                                CoreGraphics::CGFloat cornerRadius);

// The path filled with the background on a canvas of its bounding box's size, then the text,
// clipped to the path and centred in that box as measured from the canvas origin. Text that does
// not fit is cut at the path. Null when no canvas can be made (an empty path among them).
UIKit::UIImageRef imageWithText(std::string_view text, UIKit::NSTextAlignment textAlignment, const UIKit::UIFontRef& font,
                                const UIKit::UIColorRef& textColor, const UIKit::UIColorRef& backgroundColor,
                                const UIKit::UIBezierPath& backgroundPath);

} // namespace TesselAppBase::UIImage
