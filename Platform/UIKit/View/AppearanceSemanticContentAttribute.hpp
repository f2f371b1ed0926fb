#pragma once

#include "Platform/UIKit/View/UISemanticContentAttribute.hpp"

namespace UIKit {

// UIView.appearance().semanticContentAttribute, read and written as a value: what the proxy of
// every view holds (unspecified until set). Writing records the proxy value, so views take it as
// they enter a window; an attribute a view set itself stays. Main thread only.
UISemanticContentAttribute appearanceSemanticContentAttribute();
void setAppearanceSemanticContentAttribute(UISemanticContentAttribute attribute);

namespace detail {
// The value read back is kept beside the proxy's rule; clearing the proxies clears it too.
UISemanticContentAttribute& appearanceSemanticContentAttributeValue();
} // namespace detail

} // namespace UIKit
