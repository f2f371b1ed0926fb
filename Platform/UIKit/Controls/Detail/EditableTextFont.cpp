/*
 * Creates the font on the first call and hands out that same object afterwards.
 */
#include "Platform/UIKit/Controls/Detail/EditableTextFont.hpp"

namespace UIKit::detail {

const UIFontRef& defaultEditableTextFont() {
    static const UIFontRef font = UIFont::systemFont(12);
    return font;
}

} // namespace UIKit::detail
