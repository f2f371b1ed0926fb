/*
 * Builds the ready-made button configurations, pairing a base appearance with per-state colours.
 * Three helpers cover the families: filled, outlined and plain. They write the normal state first,
 * because the highlighted and disabled states start as copies of it and then replace a few slots.
 * Each preset is computed once in a function-local static and returned by value, so changing a
 * returned configuration does not affect later callers.
 */
#include "LumoCore/Main/Components/LumoButton/Configuration.hpp"

#include <utility>

namespace LumoCore::LumoButtonTypes {

namespace {

using UIKit::UIControlState;

// Writes one colour slot of a state: a state without an entry starts from the normal appearance
// as it is at that moment, so the order of the writes decides what each state inherits.
class PresetBuilder {
public:
    explicit PresetBuilder(Configuration configuration) : configuration_(std::move(configuration)) {}

    // Reads the whole appearance, replaces the one slot named by the member pointer, and stores
    // the result. The first write to a state therefore freezes its other four slots; later changes
    // to normal do not reach it.
    PresetBuilder& set(UIControlState state, LumoColor Appearance::*slot, LumoColor color) {
        Appearance appearance = configuration_.appearance.value(state);
        appearance.*slot = color;
        configuration_.appearance.setValue(appearance, state);
        return *this;
    }

    // Stores `from`'s appearance as it is now under `state`.
    PresetBuilder& copy(UIControlState from, UIControlState state) {
        configuration_.appearance.setValue(configuration_.appearance.value(from), state);
        return *this;
    }

    // Callable on an rvalue alone, since it moves the configuration out; the builder must not be
    // used afterwards.
    Configuration build() && { return std::move(configuration_); }

private:
    Configuration configuration_;
};

constexpr UIControlState normal = UIControlState::normal();
constexpr UIControlState highlighted = UIControlState::highlighted();
constexpr UIControlState disabled = UIControlState::disabled();
constexpr UIControlState selected = UIControlState::selected();

// Input for filled(). Designated initialisers must keep this member order, and the stroke members
// may be left out.
struct FilledColors {
    LumoColor background;
    LumoColor backgroundDisabled;
    LumoColor content;
    LumoColor contentDisabled;
    LumoColor highlight;
    // Translucent buttons only.
    std::optional<LumoColor> stroke = std::nullopt;
    std::optional<LumoColor> strokeDisabled = std::nullopt;
};

// Writes background, optional border, label and icon for normal before touching another state.
// Highlighted then inherits all of these and gains the overlay, while disabled inherits them and
// replaces background and content. Moving a normal write below the others would leave those states
// with the old value.
Configuration filled(const FilledColors& colors) {
    PresetBuilder builder{Configuration()};
    builder.set(normal, &Appearance::backgroundColor, colors.background);
    // Has to come before the first disabled write, so that disabled starts with this border.
    if (colors.stroke) builder.set(normal, &Appearance::borderColor, *colors.stroke);
    builder.set(normal, &Appearance::labelColor, colors.content)
        .set(normal, &Appearance::iconColor, colors.content)
        .set(highlighted, &Appearance::backgroundOverlayColor, colors.highlight)
        .set(disabled, &Appearance::backgroundColor, colors.backgroundDisabled);
    // Without a disabled stroke, the disabled state keeps the border it inherited from normal.
    if (colors.strokeDisabled) builder.set(disabled, &Appearance::borderColor, *colors.strokeDisabled);
    builder.set(disabled, &Appearance::labelColor, colors.contentDisabled)
        .set(disabled, &Appearance::iconColor, colors.contentDisabled);
    // The chained setters return an lvalue reference, so the named builder has to be cast before
    // build() accepts it.
    return std::move(builder).build();
}

// Outlined: border, label and icon for normal; overlay for highlighted; the same three disabled.
PresetBuilder outlined(Configuration start) {
    PresetBuilder builder{std::move(start)};
    // Background is not written, so it keeps what the starting configuration holds. Highlighted
    // takes its border and content from the normal values set just before it.
    builder.set(normal, &Appearance::borderColor, LumoColor::buttonSecondaryOutline())
        .set(normal, &Appearance::labelColor, LumoColor::buttonSecondaryContent())
        .set(normal, &Appearance::iconColor, LumoColor::buttonSecondaryContent())
        .set(highlighted, &Appearance::backgroundOverlayColor, LumoColor::buttonSecondaryHighlight())
        .set(disabled, &Appearance::borderColor, LumoColor::buttonSecondaryOutlineDisabled())
        .set(disabled, &Appearance::labelColor, LumoColor::buttonSecondaryContentDisabled())
        .set(disabled, &Appearance::iconColor, LumoColor::buttonSecondaryContentDisabled());
    // Returns the builder instead of a finished configuration so that chip() can add its selected
    // states; secondary() finishes it at once.
    return builder;
}

// Without fill or border: the content colour, the same at alpha 0.2 when highlighted, and the
// disabled content colour.
Configuration plain(Configuration start, LumoColor content, LumoColor contentDisabled) {
    // A press is shown by fading label and icon together; neither background nor overlay is
    // written.
    const LumoColor pressed = content.updatingAlpha(0.2);
    PresetBuilder builder{std::move(start)};
    builder.set(normal, &Appearance::labelColor, content)
        .set(normal, &Appearance::iconColor, content)
        .set(highlighted, &Appearance::labelColor, pressed)
        .set(highlighted, &Appearance::iconColor, pressed)
        .set(disabled, &Appearance::labelColor, contentDisabled)
        .set(disabled, &Appearance::iconColor, contentDisabled);
    return std::move(builder).build();
}

} // namespace

Configuration::Configuration(BaseAppearance baseAppearance, bool useLabelOnlyForAccessibility,
                             LumoControlStateStore<std::optional<std::string>> label,
                             LumoControlStateStore<std::optional<LumoIcon>> icon,
                             LumoControlStateStore<Appearance> appearance)
    : baseAppearance(baseAppearance),
      useLabelOnlyForAccessibility(useLabelOnlyForAccessibility),
      label(std::move(label)),
      icon(std::move(icon)),
      appearance(std::move(appearance)) {}

Configuration Configuration::default_() {
    // Relies on the constructor's default arguments for all parts.
    static const Configuration value;
    return value;
}

Configuration Configuration::primaryOrange() {
    static const Configuration value = filled({
        .background = LumoColor::buttonPrimaryOrangeBackground(),
        .backgroundDisabled = LumoColor::buttonPrimaryOrangeBackgroundDisabled(),
        .content = LumoColor::buttonPrimaryOrangeContent(),
        .contentDisabled = LumoColor::buttonPrimaryOrangeContentDisabled(),
        .highlight = LumoColor::buttonPrimaryOrangeHighlight(),
    });
    return value;
}

Configuration Configuration::primaryGray() {
    static const Configuration value = filled({
        .background = LumoColor::buttonPrimaryGrayBackground(),
        .backgroundDisabled = LumoColor::buttonPrimaryGrayBackgroundDisabled(),
        .content = LumoColor::buttonPrimaryGrayContent(),
        .contentDisabled = LumoColor::buttonPrimaryGrayContentDisabled(),
        .highlight = LumoColor::buttonPrimaryGrayHighlight(),
    });
    return value;
}

Configuration Configuration::primaryTranslucent() {
    // The one filled preset that passes strokes. Background and stroke are equal in both states,
    // so between normal and disabled the content changes, from gray50 to gray500.
    static const Configuration value = filled({
        .background = LumoColor::buttonPrimaryTranslucentBackground(),
        .backgroundDisabled = LumoColor::buttonPrimaryTranslucentBackgroundDisabled(),
        .content = LumoColor::buttonPrimaryTranslucentContent(),
        .contentDisabled = LumoColor::buttonPrimaryTranslucentContentDisabled(),
        .highlight = LumoColor::buttonPrimaryTranslucentHighlight(),
        .stroke = LumoColor::buttonPrimaryTranslucentStroke(),
        .strokeDisabled = LumoColor::buttonPrimaryTranslucentStrokeDisabled(),
    });
    return value;
}

Configuration Configuration::primaryPremium() {
    static const Configuration value = filled({
        .background = LumoColor::buttonPrimaryPremiumBackground(),
        .backgroundDisabled = LumoColor::buttonPrimaryPremiumBackgroundDisabled(),
        .content = LumoColor::buttonPrimaryPremiumContent(),
        .contentDisabled = LumoColor::buttonPrimaryPremiumContentDisabled(),
        .highlight = LumoColor::buttonPrimaryPremiumHighlight(),
    });
    return value;
}

Configuration Configuration::secondary() {
    static const Configuration value = outlined(Configuration()).build();
    return value;
}

Configuration Configuration::tertiary() {
    static const Configuration value =
        plain(Configuration(), LumoColor::buttonTertiaryContent(), LumoColor::buttonTertiaryContentDisabled());
    return value;
}

Configuration Configuration::tertiarySmall() {
    static const Configuration value = [] {
        Configuration start;
        // The base appearance is replaced before the colours are written; plain() then leaves it
        // untouched.
        start.baseAppearance = BaseAppearance::tertiarySmall();
        return plain(std::move(start), LumoColor::buttonSmallContent(), LumoColor::buttonSmallContentDisabled());
    }();
    return value;
}

Configuration Configuration::tertiaryIconOnly() {
    static const Configuration value = [] {
        // A copy of the tertiary preset, so its colours are reused and the two edits below do not
        // alter the original.
        Configuration configuration = tertiary();
        configuration.baseAppearance = BaseAppearance::tertiaryIconOnly();
        configuration.useLabelOnlyForAccessibility = true;
        return configuration;
    }();
    return value;
}

Configuration Configuration::chip() {
    static const Configuration value = [] {
        // Supplies the unselected states; the chain below adds selected, selected with
        // highlighted, and selected with disabled.
        PresetBuilder builder = outlined(Configuration(BaseAppearance::chip()));
        const UIControlState selectedHighlighted = selected | highlighted;
        const UIControlState selectedDisabled = selected | disabled;
        // Order matters here. Selected is completed first and then copied to both combined states,
        // because a combined state without an entry would start from normal and lose the orange
        // fill. Selected-highlighted then gains just the overlay. Selected-disabled keeps the
        // clear border and replaces fill and content, in regular light ending with gray600 on
        // gray400.
        builder.copy(normal, selected)
            .set(selected, &Appearance::borderColor, LumoColor::clear())
            .set(selected, &Appearance::backgroundColor, LumoColor::buttonPrimaryOrangeBackground())
            .set(selected, &Appearance::labelColor, LumoColor::buttonPrimaryOrangeContent())
            .set(selected, &Appearance::iconColor, LumoColor::buttonPrimaryOrangeContent())
            .copy(selected, selectedHighlighted)
            .set(selectedHighlighted, &Appearance::backgroundOverlayColor, LumoColor::buttonPrimaryOrangeHighlight())
            .copy(selected, selectedDisabled)
            .set(selectedDisabled, &Appearance::backgroundColor, LumoColor::buttonPrimaryOrangeBackgroundDisabled())
            .set(selectedDisabled, &Appearance::labelColor, LumoColor::buttonPrimaryOrangeContentDisabled())
            .set(selectedDisabled, &Appearance::iconColor, LumoColor::buttonPrimaryOrangeContentDisabled());
        return std::move(builder).build();
    }();
    return value;
}

} // namespace LumoCore::LumoButtonTypes
