#pragma once

#include "LumoCore/Main/Components/LumoButton/BaseAppearance.hpp"
#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Geometry/UIUserInterfaceLayoutDirection.hpp"

#include <optional>
#include <variant>

namespace LumoCore::LumoButtonTypes {

// What a button's content is made of, with the measured sizes: the content's preferred size and
// the frames of icon and label in a content area. The icon sits on the leading side.
class ContentArrangement {
public:
    struct IconAndLabel {
        CoreGraphics::CGSize iconSize;
        CoreGraphics::CGSize labelSize;
        CoreGraphics::CGFloat innerItemSpacing;
        friend constexpr bool operator==(const IconAndLabel&, const IconAndLabel&) = default;
    };
    struct IconOnly {
        CoreGraphics::CGSize iconSize;
        friend constexpr bool operator==(const IconOnly&, const IconOnly&) = default;
    };
    struct LabelOnly {
        CoreGraphics::CGSize labelSize;
        friend constexpr bool operator==(const LabelOnly&, const LabelOnly&) = default;
    };

    // Where icon and label go; absent for a part the arrangement does not have.
    struct SubviewFrames {
        std::optional<CoreGraphics::CGRect> iconFrame;
        std::optional<CoreGraphics::CGRect> labelFrame;
        friend constexpr bool operator==(const SubviewFrames&, const SubviewFrames&) = default;
    };

    static constexpr ContentArrangement iconAndLabel(CoreGraphics::CGSize iconSize, CoreGraphics::CGSize labelSize,
                                                     CoreGraphics::CGFloat innerItemSpacing) {
        return ContentArrangement(IconAndLabel{iconSize, labelSize, innerItemSpacing});
    }
    static constexpr ContentArrangement iconOnly(CoreGraphics::CGSize iconSize) {
        return ContentArrangement(IconOnly{iconSize});
    }
    static constexpr ContentArrangement labelOnly(CoreGraphics::CGSize labelSize) {
        return ContentArrangement(LabelOnly{labelSize});
    }

    // init?(iconSize:labelSize:baseAppearance:): none without either size; with both, the base
    // appearance's spacing goes between them.
    static std::optional<ContentArrangement> fromIconSize(const std::optional<CoreGraphics::CGSize>& iconSize,
                                                          const std::optional<CoreGraphics::CGSize>& labelSize,
                                                          const BaseAppearance& baseAppearance);

    template <class Case>
    constexpr bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    constexpr const Case* as() const {
        return std::get_if<Case>(&value_);
    }

    std::optional<CoreGraphics::CGSize> iconSize() const;
    std::optional<CoreGraphics::CGSize> labelSize() const;

    // Widths side by side (with the spacing between icon and label), the tallest height.
    CoreGraphics::CGSize calculatePreferredSize() const;

    // The area is the content view's bounds. Right to left mirrors the leading edge; any value
    // other than rightToLeft counts as left to right. Frames are not rounded.
    SubviewFrames calculateSubviewFrames(const CoreGraphics::CGRect& area,
                                         UIKit::UIUserInterfaceLayoutDirection layoutDirection) const;

    friend constexpr bool operator==(const ContentArrangement&, const ContentArrangement&) = default;

private:
    constexpr explicit ContentArrangement(IconAndLabel value) : value_(value) {}
    constexpr explicit ContentArrangement(IconOnly value) : value_(value) {}
    constexpr explicit ContentArrangement(LabelOnly value) : value_(value) {}

    static SubviewFrames calculateIconAndLabelFrame(CoreGraphics::CGSize iconSize, CoreGraphics::CGSize labelSize,
                                                    CoreGraphics::CGFloat innerItemSpacing,
                                                    const CoreGraphics::CGRect& area,
                                                    UIKit::UIUserInterfaceLayoutDirection layoutDirection);
    static CoreGraphics::CGRect calculateIconOnlyFrame(CoreGraphics::CGSize iconSize, const CoreGraphics::CGRect& area);
    static CoreGraphics::CGRect calculateLabelOnlyFrame(CoreGraphics::CGSize labelSize,
                                                        const CoreGraphics::CGRect& area,
                                                        UIKit::UIUserInterfaceLayoutDirection layoutDirection);

    std::variant<IconAndLabel, IconOnly, LabelOnly> value_;
};

} // namespace LumoCore::LumoButtonTypes
