#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Drawing/CGImage.hpp"
#include "Platform/UIKit/Testing/VisibleText.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace UIKit {
class UIImageView;
class UIView;
class UIWindow;
} // namespace UIKit

// What a person sees on a window, read as the screen shows it: geometry and opacity as presented
// (an animation in flight shows its current value), views that are hidden, fade below 0.01
// (alpha multiplied down the tree) or lie outside the window left out, and each view cut by the
// ancestors that clip to their bounds. Colours are 8-bit sRGB with straight alpha, the form a
// screenshot's pixels take. Main thread.
namespace UIKit::Testing {

using ScreenColor = CGImage::Pixel;

// The texts on the window from labels, text fields (the placeholder while empty, a bullet per
// character when secure) and text views, front to back: the first is the one drawn last, on top.
// Empty texts are left out.
std::vector<VisibleText> visibleTexts(const UIWindow& window);
// The front-most visible text that reads exactly so; none when no such text shows.
std::optional<VisibleText> findVisibleText(const UIWindow& window, std::string_view text);

// The part of the view on screen, in its window's coordinates; none when it is in no window,
// hidden or faded out on the way up, or clipped away entirely.
std::optional<CoreGraphics::CGRect> visibleFrame(const UIView& view);

// The view a tap at the point (window coordinates) reaches: the window's hit-test.
std::shared_ptr<UIView> viewAt(UIWindow& window, CoreGraphics::CGPoint point);

// A colour as the screen shows it for the traits (a dynamic colour resolved for them).
ScreenColor screenColor(const UIColorRef& color, const UITraitCollection& traits);
// The view's own background as it is drawn (resolved for its traits, as presented); none when
// it has no background colour.
std::optional<ScreenColor> renderedBackgroundColor(const UIView& view);
// The colour the image view draws its picture in: the colour every opaque pixel (alpha of at
// least a half) of the displayed image takes after tinting (a template image takes the tint
// resolved for the view's traits). None without an image, without opaque pixels, or when they
// differ.
std::optional<ScreenColor> renderedImageColor(const UIImageView& imageView);
// The colour a person sees at the point (window coordinates): the backgrounds and gradient fills
// of every layer under it, composited back to front with their opacities (images and text are
// not part of it). Clear where nothing is drawn.
ScreenColor colorAt(const UIWindow& window, CoreGraphics::CGPoint point);

} // namespace UIKit::Testing
