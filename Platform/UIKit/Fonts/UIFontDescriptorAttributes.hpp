#pragma once

// The attributes refer to descriptors (the cascade list), so the descriptor comes first.
#include "Platform/UIKit/Fonts/UIFontDescriptor.hpp"

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"
#include "Platform/UIKit/Fonts/UIFontDescriptorTraits.hpp"
#include "Platform/UIKit/Fonts/UIFontTextStyle.hpp"

#include <optional>
#include <string>
#include <vector>

namespace UIKit {

// The attributes a font descriptor is made from, one field per attribute key; an absent field is
// a key the dictionary does not hold (an empty cascade list is present and empty):
//
//     UIKit::UIFontDescriptor descriptor({
//         .family = "Noto Sans",
//         .size = 14,
//         .traits = UIKit::UIFontDescriptorTraits{.weight = UIKit::UIFontWeight::medium()},
//         .cascadeList = std::vector<UIKit::UIFontDescriptor>{},
//     });
struct UIFontDescriptorAttributes {
    std::optional<std::string> family{};                        // UIFontDescriptorFamilyAttribute
    std::optional<CoreGraphics::CGFloat> size{};                // UIFontDescriptorSizeAttribute
    std::optional<UIFontDescriptorTraits> traits{};             // UIFontDescriptorTraitsAttribute
    std::optional<std::vector<UIFontDescriptor>> cascadeList{}; // UIFontDescriptorCascadeListAttribute
    // Set by UIFontMetrics::scaledFont: the style whose curve scaled the size and the category it
    // was scaled for, so that a view adjusting its fonts to the content size can scale it again.
    std::optional<UIFontTextStyle> textStyle{};                 // UIFontDescriptorTextStyleAttribute
    std::optional<UIContentSizeCategory> sizeCategory{};

    friend bool operator==(const UIFontDescriptorAttributes&, const UIFontDescriptorAttributes&) = default;
};

} // namespace UIKit
