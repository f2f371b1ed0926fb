#pragma once

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "Platform/UIKit/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/NSAttributedStringAttributes.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <optional>
#include <string_view>

namespace LumoCore {

namespace NSAttributedString {

// NSAttributedString.attributes(for:foregroundColor:compatibleWith:): exactly three entries, in
// this order: the style's UIKit font scaled for the traits (UIFont::lumoFont), the platform colour
// of the given token or else the style's preferred colour (not resolved against the traits), and
// the style's kerning in points.
UIKit::NSAttributedStringAttributes attributes(const LumoTextStyle& textStyle,
                                               const std::optional<LumoColor>& foregroundColor,
                                               const std::optional<UIKit::UITraitCollection>& traits);

} // namespace NSAttributedString

// NSAttributedString(string:textStyle:foregroundColor:compatibleWith:): the whole string carries
// the style's attributes.
UIKit::NSAttributedString makeNSAttributedString(std::string_view string, const LumoTextStyle& textStyle,
                                                 const std::optional<LumoColor>& foregroundColor,
                                                 const std::optional<UIKit::UITraitCollection>& traits);

// NSAttributedString(attributedString:baseAttributes:): the text with each base attribute added
// only where the text has no value for that key; what the text already says always wins, and its
// other attributes pass through.
UIKit::NSAttributedString makeNSAttributedString(const UIKit::NSAttributedString& attributedString,
                                                 const UIKit::NSAttributedStringAttributes& baseAttributes);

} // namespace LumoCore
