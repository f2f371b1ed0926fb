/*
 * Keeps the attribute twice: as a static value to read back and as a rule on UIView's appearance
 * proxy. Change it through the setter, since assigning the static alone leaves the rule unchanged.
 */
#include "Platform/UIKit/View/AppearanceSemanticContentAttribute.hpp"

#include "Platform/UIKit/View/UIAppearance.hpp"
#include "Platform/UIKit/View/UIView.hpp"

namespace UIKit {

namespace detail {

UISemanticContentAttribute& appearanceSemanticContentAttributeValue() {
    static UISemanticContentAttribute value = UISemanticContentAttribute::unspecified;
    return value;
}

} // namespace detail

UISemanticContentAttribute appearanceSemanticContentAttribute() { return detail::appearanceSemanticContentAttributeValue(); }

void setAppearanceSemanticContentAttribute(UISemanticContentAttribute attribute) {
    detail::appearanceSemanticContentAttributeValue() = attribute;
    // The attribute is captured by copy because the rule is used after this call returns.
    UIView::appearance().set("semanticContentAttribute",
                             [attribute](UIView& view) { view.setSemanticContentAttribute(attribute); });
}

} // namespace UIKit
