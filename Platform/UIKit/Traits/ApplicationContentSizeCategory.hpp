#pragma once

#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"

namespace UIKit::detail {

// The user's preferred text size, which new windows and views outside a tree start with; large
// until the application changes it. Any thread.
UIContentSizeCategory applicationContentSizeCategory();
void setApplicationContentSizeCategory(UIContentSizeCategory category);

} // namespace UIKit::detail
