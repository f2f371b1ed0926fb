#pragma once

namespace UIKit {
class UITextView;
}

namespace TesselAppBase {

// No line-fragment padding and no container inset: the text starts at the view's edges.
void removePadding(UIKit::UITextView& textView);

} // namespace TesselAppBase
