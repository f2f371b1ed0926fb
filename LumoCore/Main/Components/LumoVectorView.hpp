#pragma once

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Icons/LumoIcon.hpp"
#include "LumoCore/Main/Illustrations/LumoIllustration.hpp"
#include "LumoCore/Main/Typography/LumoScalingStyle.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Controls/UIImageView.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <memory>
#include <optional>

namespace LumoCore {

// An image view for design-system icons and illustrations. With a target size it reports that
// size, scaled on its Dynamic Type curve, as its intrinsic size and hugs it at 750, so an icon
// grows with text of the same curve; without one it sizes like a plain image view. Made with
// UIKit::make<LumoVectorView>(...); main thread only.
class LumoVectorView : public UIKit::UIImageView {
public:
    // The platform's parameterless initializer: no image, no target and no scaling, so whatever
    // target is given later keeps its size at every text size.
    LumoVectorView();
    // init(frame:), init(image:), init(image:highlightedImage:): a plain image view with no target
    // and the body curve; hugging and size are the image view's until a target is written.
    explicit LumoVectorView(const CoreGraphics::CGRect& frame);
    explicit LumoVectorView(UIKit::UIImageRef image);
    LumoVectorView(UIKit::UIImageRef image, UIKit::UIImageRef highlightedImage);

    // init(icon:size:scalingStyle:): the icon at that size on that curve (none: unscaled). A
    // missing asset leaves no image but keeps the box.
    LumoVectorView(const LumoIcon& icon, LumoIcon::Size size, std::optional<LumoScalingStyle> scalingStyle);
    // init(icon:textStyle:): a square of the style's base size on its curve, tinted in its
    // preferred colour.
    LumoVectorView(const LumoIcon& icon, const LumoTextStyle& textStyle);
    // init(illustration:scalingStyle:tintColor:): the illustration at its own size on that curve,
    // tinted. A missing asset leaves no image and no target.
    LumoVectorView(const LumoIllustration& illustration, std::optional<LumoScalingStyle> scalingStyle,
                   const LumoColor& tintColor);

    ~LumoVectorView() override;

    // The size at the default text size; none: no target. Every write sets the hugging; a
    // different value also recalculates the size.
    const std::optional<CoreGraphics::CGSize>& targetContentSize() const { return targetContentSize_; }
    virtual void setTargetContentSize(std::optional<CoreGraphics::CGSize> size);

    // The curve the target follows; none: the target is used as it is. A different value
    // recalculates the size.
    const std::optional<LumoScalingStyle>& scalingStyle() const { return scalingStyle_; }
    virtual void setScalingStyle(std::optional<LumoScalingStyle> style);

    // The target read and written as an icon size (any size, not only the named ones).
    std::optional<LumoIcon::Size> targetIconSize() const;
    void setTargetIconSize(std::optional<LumoIcon::Size> size);

    // Shows another icon: size (on the old curve), then curve, then the image. The tint is kept.
    void applyIcon(const LumoIcon& icon, LumoIcon::Size size, std::optional<LumoScalingStyle> scalingStyle);
    // Shows another illustration: image, curve, tint, then the image's own size as the target.
    void applyIllustration(const LumoIllustration& illustration, std::optional<LumoScalingStyle> scalingStyle,
                           const LumoColor& tintColor);

    // The stored size while there is one, whatever is proposed; otherwise the image view's answer.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    CoreGraphics::CGSize sizeThatFits(CoreGraphics::CGSize size) const override;

    void traitCollectionDidChange(const std::optional<UIKit::UITraitCollection>& previous) override;
    void willMoveToWindow(const std::shared_ptr<UIKit::UIWindow>& newWindow) override;

private:
    virtual void updateContentHuggingPriority();
    virtual std::optional<CoreGraphics::CGSize> calculateIntrinsicContentSize() const;
    // Invalidates the intrinsic size only when the stored one really changes.
    virtual void setIntrinsicContentSize(std::optional<CoreGraphics::CGSize> size);
    void recalculate();

    std::optional<CoreGraphics::CGSize> targetContentSize_;
    std::optional<LumoScalingStyle> scalingStyle_ = LumoScalingStyle::body;
    std::optional<CoreGraphics::CGSize> intrinsicContentSize_;
};

} // namespace LumoCore
