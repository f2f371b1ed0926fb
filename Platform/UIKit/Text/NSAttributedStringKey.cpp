/*
 * Hands out the attribute keys the text system reads. Each accessor returns a reference to one
 * function-local constant, so a key can be used even while other files' statics are being
 * initialised.
 */
#include "Platform/UIKit/Text/NSAttributedStringKey.hpp"

namespace UIKit {

const NSAttributedStringKey& NSAttributedStringKey::font() {
    static const NSAttributedStringKey key("NSFont");
    return key;
}

const NSAttributedStringKey& NSAttributedStringKey::foregroundColor() {
    static const NSAttributedStringKey key("NSColor");
    return key;
}

const NSAttributedStringKey& NSAttributedStringKey::kern() {
    static const NSAttributedStringKey key("NSKern");
    return key;
}

const NSAttributedStringKey& NSAttributedStringKey::paragraphStyle() {
    static const NSAttributedStringKey key("NSParagraphStyle");
    return key;
}

} // namespace UIKit
