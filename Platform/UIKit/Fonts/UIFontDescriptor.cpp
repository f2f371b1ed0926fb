/*
 * Keeps a descriptor's attributes in a shared constant object, so copying costs one reference and
 * a change builds a new set, with defaults supplied for an absent size or weight.
 */
#include "Platform/UIKit/Fonts/UIFontDescriptor.hpp"

#include <utility>

namespace UIKit {

UIFontDescriptor::UIFontDescriptor() : attributes_(std::make_shared<const Attributes>()) {}

UIFontDescriptor::UIFontDescriptor(Attributes fontAttributes)
    : attributes_(std::make_shared<const Attributes>(std::move(fontAttributes))) {}

CoreGraphics::CGFloat UIFontDescriptor::pointSize() const { return attributes_->size.value_or(0); }

UIFontWeight UIFontDescriptor::weight() const {
    if (attributes_->traits && attributes_->traits->weight) return *attributes_->traits->weight;
    return UIFontWeight::regular();
}

UIFontDescriptor UIFontDescriptor::withSize(CoreGraphics::CGFloat size) const {
    // An absent size equals no number, so withSize(0) on a descriptor without a size still stores
    // 0.
    if (attributes_->size == size) return *this;
    Attributes changed = *attributes_;
    changed.size = size;
    return UIFontDescriptor(std::move(changed));
}

bool operator==(const UIFontDescriptor& a, const UIFontDescriptor& b) {
    // Copies that share their attributes are equal by pointer, which spares comparing the fields
    // and any nested cascade list.
    return a.attributes_ == b.attributes_ || *a.attributes_ == *b.attributes_;
}

} // namespace UIKit
