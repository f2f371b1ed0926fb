#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Fonts/UIFontDescriptorTraits.hpp"
#include "Platform/UIKit/Fonts/UIFontWeight.hpp"

#include <memory>

namespace UIKit {

struct UIFontDescriptorAttributes;

// What a font is asked to be: a family, a size, traits and a cascade list. Immutable; copies
// share the attributes. The family is resolved against the registered font files only when a
// UIFont is made from it.
class UIFontDescriptor {
public:
    using Attributes = UIFontDescriptorAttributes;
    using Traits = UIFontDescriptorTraits;

    // No attributes.
    UIFontDescriptor();
    // init(fontAttributes:): the attributes are kept as given.
    explicit UIFontDescriptor(Attributes fontAttributes);

    const Attributes& fontAttributes() const { return *attributes_; }

    // The size attribute, 0 when there is none.
    CoreGraphics::CGFloat pointSize() const;
    // The weight trait, regular when there is none.
    UIFontWeight weight() const;

    // The same attributes with the size attribute set.
    UIFontDescriptor withSize(CoreGraphics::CGFloat size) const;

    friend bool operator==(const UIFontDescriptor& a, const UIFontDescriptor& b);

private:
    std::shared_ptr<const Attributes> attributes_;
};

} // namespace UIKit

#include "Platform/UIKit/Fonts/UIFontDescriptorAttributes.hpp"
