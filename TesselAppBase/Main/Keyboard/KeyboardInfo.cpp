/*
 * Reads keyboard notification entries into plain fields and relates the end frame to a given view
 * or its window.
 */
#include "TesselAppBase/Main/Keyboard/KeyboardInfo.hpp"

#include "Platform/UIKit/View/UIResponder.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>

namespace TesselAppBase {

KeyboardInfo::KeyboardInfo(const Foundation::AnyValue::Dictionary& userInfo) {
    if (const Foundation::AnyValue* value = userInfo.find(UIKit::UIResponder::keyboardFrameEndUserInfoKey())) {
        if (const auto* rect = value->opaqueObject<CoreGraphics::CGRect>()) frame = *rect;
    }
    if (const Foundation::AnyValue* value = userInfo.find(UIKit::UIResponder::keyboardAnimationDurationUserInfoKey())) {
        duration = value->doubleValue().value_or(0);
    }
    if (const Foundation::AnyValue* value = userInfo.find(UIKit::UIResponder::keyboardAnimationCurveUserInfoKey())) {
        if (const auto curve = value->int64Value()) animationCurve = static_cast<UIKit::UIViewAnimationCurve>(*curve);
    }
}

CoreGraphics::CGFloat KeyboardInfo::bottomInsetIn(const UIKit::UIView& view) const {
    // Without this check a zero frame would look like a keyboard at the very top, and a view at
    // the window's origin would get its whole height as inset.
    if (frame == CoreGraphics::CGRect::zero()) return 0;
    const CoreGraphics::CGRect converted = view.convertFrom(frame, static_cast<const UIKit::UIView*>(nullptr));
    // In a view 800 high, a keyboard top at 500 gives 300; a top at 900 lies below the view and
    // gives 0 instead of -100.
    return std::max<CoreGraphics::CGFloat>(0, view.frame().size.height - converted.minY());
}

bool KeyboardInfo::isRotating(const UIKit::UIView& view) const {
    const auto window = view.window();
    return window && window->frame().size.width == frame.origin.y;
}

} // namespace TesselAppBase
