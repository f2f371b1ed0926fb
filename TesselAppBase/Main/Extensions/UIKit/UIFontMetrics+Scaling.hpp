#pragma once

#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Geometry/NSDirectionalEdgeInsets.hpp"
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"
#include "Platform/UIKit/Fonts/UIFontMetrics.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <optional>

namespace TesselAppBase {

// Each component scaled on its own by the metrics' scaledValue for the traits (the current ones
// when none are given), kept in its place.
UIKit::NSDirectionalEdgeInsets scaledInsets(const UIKit::UIFontMetrics& metrics, const UIKit::NSDirectionalEdgeInsets& insets,
                                            const std::optional<UIKit::UITraitCollection>& compatibleWith = std::nullopt);
UIKit::UIEdgeInsets scaledInsets(const UIKit::UIFontMetrics& metrics, const UIKit::UIEdgeInsets& insets,
                                 const std::optional<UIKit::UITraitCollection>& compatibleWith = std::nullopt);
CoreGraphics::CGSize scaledSize(const UIKit::UIFontMetrics& metrics, CoreGraphics::CGSize size,
                                const std::optional<UIKit::UITraitCollection>& compatibleWith = std::nullopt);

} // namespace TesselAppBase
