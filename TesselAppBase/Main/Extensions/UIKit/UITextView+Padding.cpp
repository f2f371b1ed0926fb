/*
 * Clears both sources of space around the text: the padding inside each line fragment and the
 * inset around the container.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UITextView+Padding.hpp"

#include "Platform/UIKit/Controls/NSTextContainer.hpp"
#include "Platform/UIKit/Controls/UITextView.hpp"

namespace TesselAppBase {

void removePadding(UIKit::UITextView& textView) {
    textView.textContainer().setLineFragmentPadding(0);
    textView.setTextContainerInset(UIKit::UIEdgeInsets::zero());
}

} // namespace TesselAppBase
