#pragma once

#include "Platform/UIKit/Fonts/UIFontWeight.hpp"

#include <optional>

namespace UIKit {

// The traits dictionary of a font descriptor (UIFontDescriptorTraitsAttribute). Only the weight
// trait (UIFontWeightTrait) is modelled.
struct UIFontDescriptorTraits {
    std::optional<UIFontWeight> weight{};

    friend bool operator==(const UIFontDescriptorTraits&, const UIFontDescriptorTraits&) = default;
};

} // namespace UIKit
