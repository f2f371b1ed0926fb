/*
 * Turns a text style into UIKit text attributes and applies attributes to strings. The overload
 * for plain text hands the result of attributes() straight to the string's constructor, while the
 * overload for attributed text edits a mutable copy, so the caller's string stays as it was.
 */
#include "LumoCore/Main/Typography/UIKit/NSAttributedString.hpp"

#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "LumoCore/Main/Typography/UIKit/UIFont.hpp"
#include "Platform/UIKit/Text/NSMutableAttributedString.hpp"

namespace LumoCore {

namespace NSAttributedString {

UIKit::NSAttributedStringAttributes attributes(const LumoTextStyle& textStyle,
                                               const std::optional<LumoColor>& foregroundColor,
                                               const std::optional<UIKit::UITraitCollection>& traits) {
    using Key = UIKit::NSAttributedStringKey;
    UIKit::NSAttributedStringAttributes result;
    result.set(Key::font(), UIFont::lumoFont(textStyle, traits));
    result.set(Key::foregroundColor(), makeUIColor(foregroundColor.value_or(textStyle.preferredColor())));
    result.set(Key::kern(), textStyle.kerning());
    return result;
}

} // namespace NSAttributedString

UIKit::NSAttributedString makeNSAttributedString(std::string_view string, const LumoTextStyle& textStyle,
                                                 const std::optional<LumoColor>& foregroundColor,
                                                 const std::optional<UIKit::UITraitCollection>& traits) {
    return UIKit::NSAttributedString(string, NSAttributedString::attributes(textStyle, foregroundColor, traits));
}

UIKit::NSAttributedString makeNSAttributedString(const UIKit::NSAttributedString& attributedString,
                                                 const UIKit::NSAttributedStringAttributes& baseAttributes) {
    // With nothing to add, the input goes back as it is, without a mutable copy or an editing
    // pass.
    if (baseAttributes.isEmpty()) return attributedString;
    UIKit::NSMutableAttributedString result(attributedString);
    result.beginEditing();
    // Adding attributes leaves the length unchanged, so this one range holds for each key in the
    // loop.
    const UIKit::NSRange whole{0, result.length()};
    for (const auto& entry : baseAttributes) {
        const auto& key = entry.first;
        // A null value marks a run that lacks the key. In six characters with a font on {0, 3}, a
        // base font is added to {3, 3} alone; the length test keeps an empty run from reaching
        // addAttribute.
        result.enumerateAttribute(key, whole, {}, [&](const UIKit::NSAttributedStringValue* existing,
                                                      UIKit::NSRange range, bool&) {
            if (existing == nullptr && range.length != 0) result.addAttribute(key, entry.second, range);
        });
    }
    result.endEditing();
    return result;
}

} // namespace LumoCore
