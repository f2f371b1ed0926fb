#pragma once

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/NSAttributedStringAttributes.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <optional>
#include <string>

namespace LumoCore {

// A label bound to a design-system text style. While styled, every plain text it is given is
// shown with exactly the style's font, colour and kerning. An attributed text, a font or a text
// colour written from outside is shown as written and makes the label plain again, until the next
// applyTextStyle(). Fonts are resolved when a text is styled; trait changes restyle nothing.
// Made with UIKit::make<LumoLabel>(...); main thread only.
//
// Subclasses: applyTextStyle() is virtual (an override calls the base to keep the label styled);
// the text, attributedText, font and textColor setters are the platform label's virtuals, and an
// override calls LumoLabel's. The label's own constructor calls LumoLabel::applyTextStyle, not an
// override's.
class LumoLabel : public UIKit::UILabel {
public:
    // Plain: no style until applyTextStyle().
    LumoLabel();
    explicit LumoLabel(const CoreGraphics::CGRect& frame);
    // init(textStyle:textColor:compatibleWith:): a plain label, then applyTextStyle with these.
    LumoLabel(const LumoTextStyle& textStyle, const std::optional<LumoColor>& textColor,
              const std::optional<UIKit::UITraitCollection>& traitCollection);
    ~LumoLabel() override;

    // Styles the label with the text style, a colour in place of the style's own (none: the
    // style's), and the traits to resolve the font for (none: the label's traits at the moment a
    // text is styled). Restyles the text already shown: every attribute it had is replaced.
    virtual void applyTextStyle(const LumoTextStyle& textStyle, const std::optional<LumoColor>& textColor,
                                const std::optional<UIKit::UITraitCollection>& traitCollection);

    // Styled: the text with the style's attributes over its whole length (none clears it), and
    // the label stays styled. Plain: the platform label's plain text.
    void setText(std::optional<std::string> text) override;
    // Each shown as given; the label becomes plain.
    void setAttributedText(std::optional<UIKit::NSAttributedString> text) override;
    void setFont(UIKit::UIFontRef font) override;
    void setTextColor(UIKit::UIColorRef color) override;

private:
    struct TextStyleConfiguration {
        LumoTextStyle textStyle;
        std::optional<LumoColor> textColor;
        std::optional<UIKit::UITraitCollection> traitCollection;

        // The style's three attributes, for the configured traits or else the label's own.
        UIKit::NSAttributedStringAttributes attributes(const LumoLabel& label) const;
    };

    // Every write, none included, reapplies the configuration.
    void setTextStyleConfiguration(std::optional<TextStyleConfiguration> configuration);
    void reapplyTextStyleConfiguration();

    std::optional<TextStyleConfiguration> textStyleConfiguration_;
};

} // namespace LumoCore
