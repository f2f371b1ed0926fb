/*
 * Tests for empty text before secure entry, so an empty secure field shows its placeholder
 * unmasked.
 */
#include "Platform/UIKit/Controls/Detail/TextFieldDisplayedText.hpp"

#include "Platform/Foundation/Text/TextUtilities.hpp"
#include "Platform/UIKit/Controls/UITextField.hpp"

namespace UIKit::detail {

std::string displayedText(const UITextField& field) {
    const std::string& text = field.text();
    if (text.empty()) return field.placeholder().value_or("");
    if (!field.isSecureTextEntry()) return text;
    std::string bullets;
    // Counting graphemes rather than bytes gives a multi-byte character one bullet.
    for (std::size_t i = Foundation::graphemeCount(text); i > 0; --i) bullets += "\u2022";
    return bullets;
}

} // namespace UIKit::detail
