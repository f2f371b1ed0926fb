#pragma once

#include "Platform/UIKit/Fonts/UIFont.hpp"

namespace UIKit::detail {

// The font of editable text (text views, text fields) that was given none: the 12-point system
// font, as the platform's.
const UIFontRef& defaultEditableTextFont();

} // namespace UIKit::detail
