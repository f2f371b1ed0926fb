/*
 * Turns text styles into declarative fonts. Font::lumo unpacks a style into makeLumoFont, which
 * picks the system family or goes on to makeCustomFont, and the two switch helpers translate
 * weights and curves into the framework's own types. The configuration is read during each call,
 * so a font already built does not follow a later change of the settings.
 */
#include "LumoCore/Main/Typography/Declarative/Font.hpp"

#include "LumoCore/Main/LumoConfiguration.hpp"
#include "LumoCore/Main/Typography/Fonts/FontController.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/System/ProcessInfo.hpp"

namespace LumoCore {

namespace {

DeclarativeUI::Font::Weight declarativeWeight(LumoWeight weight) {
    using Weight = DeclarativeUI::Font::Weight;
    switch (weight) {
    case LumoWeight::regular: return Weight::regular;
    case LumoWeight::medium: return Weight::medium;
    case LumoWeight::semibold: return Weight::semibold;
    case LumoWeight::bold: return Weight::bold;
    }
    // Reached only by a value outside the four cases, which a cast can produce.
    return Weight::regular;
}

DeclarativeUI::Font::TextStyle declarativeTextStyle(LumoScalingStyle style) {
    using TextStyle = DeclarativeUI::Font::TextStyle;
    switch (style) {
    case LumoScalingStyle::largeTitle: return TextStyle::largeTitle;
    // The numbering differs here: title1 and caption1 map to the framework's unnumbered title and
    // caption.
    case LumoScalingStyle::title1: return TextStyle::title;
    case LumoScalingStyle::title2: return TextStyle::title2;
    case LumoScalingStyle::title3: return TextStyle::title3;
    case LumoScalingStyle::headline: return TextStyle::headline;
    case LumoScalingStyle::subheadline: return TextStyle::subheadline;
    case LumoScalingStyle::body: return TextStyle::body;
    case LumoScalingStyle::callout: return TextStyle::callout;
    case LumoScalingStyle::footnote: return TextStyle::footnote;
    case LumoScalingStyle::caption1: return TextStyle::caption;
    case LumoScalingStyle::caption2: return TextStyle::caption2;
    }
    return TextStyle::body;
}

} // namespace

namespace Font {

DeclarativeUI::Font lumo(const LumoTextStyle& textStyle) {
    // Kerning and preferred colour are not passed on; textStyle() sets those on the text itself.
    return makeLumoFont(textStyle.baseSize(), textStyle.weight(), textStyle.accessibilityWeight(),
                        textStyle.scalingStyle());
}

} // namespace Font

DeclarativeUI::Font makeLumoFont(CoreGraphics::CGFloat size, LumoWeight weight, LumoWeight accessibilityWeight,
                                 LumoScalingStyle scalingStyle) {
    // This branch ignores accessibilityWeight and scalingStyle and returns without registering any
    // bundled font file.
    if (LumoConfiguration::fontPreference() == LumoConfiguration::FontPreference::system)
        return DeclarativeUI::Font::system(size, declarativeWeight(weight), DeclarativeUI::Font::Design::default_);
    return makeCustomFont(size, weight, accessibilityWeight, scalingStyle);
}

DeclarativeUI::Font makeCustomFont(CoreGraphics::CGFloat size, LumoWeight weight, LumoWeight accessibilityWeight,
                                   LumoScalingStyle scalingStyle) {
    try {
        // Comes before the lookup by name, which needs the files registered. After a failure the
        // next call tries again, because the failed file was not recorded.
        FontController::shared()->loadAvailableFontsIfNeeded();
    } catch (const Base::Error&) {
        // The family is asked for by name all the same.
    }
    const bool relative = Foundation::ProcessInfo::processInfo().isOperatingSystemAtLeast({14, 0, 0});
    auto font = relative ? DeclarativeUI::Font::custom("Noto Sans", size, declarativeTextStyle(scalingStyle))
                         : DeclarativeUI::Font::custom("Noto Sans", size);
    // With body12 this gives regular, or medium while bold text is on. The call may be the first
    // read, which fixes the bold-text decision for later ones.
    const LumoWeight chosen = LumoConfiguration::isBoldTextEnabled() ? accessibilityWeight : weight;
    return font.weight(declarativeWeight(chosen));
}

} // namespace LumoCore
