/*
 * Keeps a label's text in one text style by building attributed strings from a stored
 * configuration. While a configuration is stored, setText() gives new text its attributes, and
 * applying a style restyles the text already shown. Setting an attributed text, a font or a colour
 * directly drops the configuration, and plain texts then go to the platform label as they are.
 */
#include "LumoCore/Main/Components/LumoLabel.hpp"

#include "LumoCore/Main/Typography/UIKit/NSAttributedString.hpp"
#include "LumoCore/Main/Utilities/NSAttributedString+TypedMutableCopy.hpp"

#include <utility>

namespace LumoCore {

// Without traits of its own, the configuration takes the label's at the time of the call.
UIKit::NSAttributedStringAttributes LumoLabel::TextStyleConfiguration::attributes(const LumoLabel& label) const {
    return NSAttributedString::attributes(textStyle, textColor, traitCollection.value_or(label.traitCollection()));
}

LumoLabel::LumoLabel() = default;

LumoLabel::LumoLabel(const CoreGraphics::CGRect& frame) : UILabel(frame) {}

LumoLabel::LumoLabel(const LumoTextStyle& textStyle, const std::optional<LumoColor>& textColor,
                     const std::optional<UIKit::UITraitCollection>& traitCollection) {
    LumoLabel::applyTextStyle(textStyle, textColor, traitCollection);
}

LumoLabel::~LumoLabel() = default;

void LumoLabel::applyTextStyle(const LumoTextStyle& textStyle, const std::optional<LumoColor>& textColor,
                               const std::optional<UIKit::UITraitCollection>& traitCollection) {
    setTextStyleConfiguration(TextStyleConfiguration{textStyle, textColor, traitCollection});
}

void LumoLabel::setTextStyleConfiguration(std::optional<TextStyleConfiguration> configuration) {
    textStyleConfiguration_ = std::move(configuration);
    // Without a configuration this returns at once, so dropping the style leaves the shown text
    // untouched.
    reapplyTextStyleConfiguration();
}

void LumoLabel::reapplyTextStyleConfiguration() {
    if (!textStyleConfiguration_) return;
    const std::optional<UIKit::NSAttributedString>& current = attributedText();
    if (!current) return;
    UIKit::NSMutableAttributedString copy = typedMutableCopy(*current);
    if (copy.length() == 0) return;
    // Replaces the whole attribute set over the full length, so nothing of an earlier style
    // lingers.
    copy.setAttributes(textStyleConfiguration_->attributes(*this), UIKit::NSRange{0, copy.length()});
    // Straight to the platform label, so that the label stays styled.
    UILabel::setAttributedText(std::move(copy));
}

void LumoLabel::setText(std::optional<std::string> text) {
    if (!textStyleConfiguration_) {
        UILabel::setText(std::move(text));
        return;
    }
    if (!text) {
        UILabel::setAttributedText(std::nullopt);
        return;
    }
    UILabel::setAttributedText(UIKit::NSAttributedString(*text, textStyleConfiguration_->attributes(*this)));
}

void LumoLabel::setAttributedText(std::optional<UIKit::NSAttributedString> text) {
    UILabel::setAttributedText(std::move(text));
    setTextStyleConfiguration(std::nullopt);
}

void LumoLabel::setFont(UIKit::UIFontRef font) {
    UILabel::setFont(std::move(font));
    // A configuration left in place would override this font at the next setText().
    setTextStyleConfiguration(std::nullopt);
}

void LumoLabel::setTextColor(UIKit::UIColorRef color) {
    UILabel::setTextColor(std::move(color));
    setTextStyleConfiguration(std::nullopt);
}

} // namespace LumoCore
