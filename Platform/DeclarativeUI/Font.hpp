#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace DeclarativeUI {

// The declarative framework's font: a system font of a size, weight and design, or a font of a
// named family at a size that follows Dynamic Type relative to a text style. A plain value whose
// parts tests read back.
class Font {
public:
    enum class Weight : uint8_t { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };
    enum class Design : uint8_t { default_, serif, rounded, monospaced };
    // The framework's text styles; title and caption are UIKit's title1 and caption1.
    enum class TextStyle : uint8_t {
        largeTitle,
        title,
        title2,
        title3,
        headline,
        subheadline,
        body,
        callout,
        footnote,
        caption,
        caption2,
    };
    enum class Kind : uint8_t { system, custom };

    // Font.system(size:weight:design:): fixed at that size, whatever the content size.
    static Font system(CoreGraphics::CGFloat size, Weight weight = Weight::regular, Design design = Design::default_);
    // Font.custom(_:size:): the family at that size, scaled like body text.
    static Font custom(std::string name, CoreGraphics::CGFloat size);
    // Font.custom(_:size:relativeTo:): scaled on the curve of that text style.
    static Font custom(std::string name, CoreGraphics::CGFloat size, TextStyle relativeTo);

    // The .weight(_:) modifier: the same font in that weight.
    Font weight(Weight weight) const;

    Kind kind() const { return kind_; }
    // The size asked for (at the large content size).
    CoreGraphics::CGFloat size() const { return size_; }
    // The weight a system font was made with or the modifier gave; absent for a custom font the
    // modifier has not touched.
    std::optional<Weight> weight() const { return weight_; }
    // The design of a system font; default_ for a custom font.
    Design design() const { return design_; }
    // The family of a custom font; empty for a system font.
    const std::string& name() const { return name_; }
    // The text style given to custom(_:size:relativeTo:); absent otherwise.
    std::optional<TextStyle> relativeTextStyle() const { return relativeTo_; }

    // The point size drawn in an environment: a system font keeps its size; a custom font is
    // scaled by the UIKit font metrics of its text style (body when none was given) for the
    // environment's content size.
    CoreGraphics::CGFloat pointSize(const UIKit::UITraitCollection& traits) const;

    friend bool operator==(const Font&, const Font&) = default;

private:
    Font(Kind kind, CoreGraphics::CGFloat size, std::optional<Weight> weight, Design design, std::string name,
         std::optional<TextStyle> relativeTo)
        : kind_(kind), size_(size), weight_(weight), design_(design), name_(std::move(name)), relativeTo_(relativeTo) {}

    Kind kind_;
    CoreGraphics::CGFloat size_;
    std::optional<Weight> weight_;
    Design design_;
    std::string name_;
    std::optional<TextStyle> relativeTo_;
};

} // namespace DeclarativeUI
