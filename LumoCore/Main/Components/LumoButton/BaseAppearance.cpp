/*
 * Builds the state-independent looks of the button presets. Each preset lives in a function-local
 * static, initialised on first use in a thread-safe way and returned by value, so callers can
 * alter their copy. The derived presets go through one helper that copies the default and applies
 * the differences, so an edit to the default reaches whatever they do not override.
 */
#include "LumoCore/Main/Components/LumoButton/BaseAppearance.hpp"

namespace LumoCore::LumoButtonTypes {

namespace {

template <class Change>
BaseAppearance fromDefault(Change&& change) {
    // Works on a copy, so the change cannot reach the shared default constant.
    BaseAppearance appearance = BaseAppearance::default_();
    change(appearance);
    return appearance;
}

} // namespace

BaseAppearance BaseAppearance::default_() {
    static const BaseAppearance value(LumoTextStyle::button16(), LumoIcon::Size::medium(), 8,
                                      ContentInsetStyle::contextual(), CornerStyle::default_, {64, 36});
    return value;
}

BaseAppearance BaseAppearance::tertiarySmall() {
    // Insets, corners and the 64 x 36 minimum still come from the default.
    static const BaseAppearance value = fromDefault([](BaseAppearance& appearance) {
        appearance.textStyle = LumoTextStyle::button12();
        appearance.iconSize = LumoIcon::Size::small();
        appearance.innerItemSpacing = 4;
    });
    return value;
}

BaseAppearance BaseAppearance::tertiaryIconOnly() {
    static const BaseAppearance value =
        fromDefault([](BaseAppearance& appearance) { appearance.iconSize = LumoIcon::Size::regular(); });
    return value;
}

BaseAppearance BaseAppearance::authMethod() {
    static const BaseAppearance value = fromDefault([](BaseAppearance& appearance) {
        appearance.iconSize = LumoIcon::Size::regular();
        appearance.innerItemSpacing = 24;
        appearance.contentViewInsetStyle = ContentInsetStyle::fixed({12, 16, 12, 16});
    });
    return value;
}

BaseAppearance BaseAppearance::circleIconOnly() {
    static const BaseAppearance value = fromDefault([](BaseAppearance& appearance) {
        appearance.iconSize = LumoIcon::Size::regular();
        appearance.contentViewInsetStyle = ContentInsetStyle::fixed({12, 12, 12, 12});
        appearance.cornerStyle = CornerStyle::pill;
    });
    return value;
}

BaseAppearance BaseAppearance::chip() {
    static const BaseAppearance value = fromDefault([](BaseAppearance& appearance) {
        appearance.textStyle = LumoTextStyle::body14();
        appearance.contentViewInsetStyle = ContentInsetStyle::fixed({6, 12, 6, 12});
        appearance.cornerStyle = CornerStyle::pill;
        // Lowers the default 64 x 36 to the smallest size the control base accepts.
        appearance.preferredMinimumSize = {32, 32};
    });
    return value;
}

} // namespace LumoCore::LumoButtonTypes
