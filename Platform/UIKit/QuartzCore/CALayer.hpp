#pragma once

#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Color/CGColor.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace UIKit {

class CAAnimation;
class CGContext;
class UIBezierPath;
class UIView;

// A rectangle of content with geometry, a look and sublayers (headless: nothing is on a display,
// but a tree can be rendered into a bitmap). The frame is derived from position, anchorPoint,
// bounds and the transform. Every animatable setter tells the animation layer before it changes a
// value (detail::layerWillChange).
class CALayer : public std::enable_shared_from_this<CALayer> {
public:
    CALayer() = default;
    virtual ~CALayer();
    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    // Geometry. Non-finite values are ignored (the property keeps its value); a negative size is
    // standardised.
    CoreGraphics::CGRect bounds() const { return bounds_; }
    void setBounds(const CoreGraphics::CGRect& bounds);
    CoreGraphics::CGPoint position() const { return position_; }
    void setPosition(CoreGraphics::CGPoint position);
    CoreGraphics::CGPoint anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(CoreGraphics::CGPoint anchorPoint);
    CoreGraphics::CGFloat zPosition() const { return zPosition_; }
    void setZPosition(CoreGraphics::CGFloat zPosition);
    const CoreGraphics::CGAffineTransform& affineTransform() const { return transform_; }
    void setAffineTransform(const CoreGraphics::CGAffineTransform& transform);
    // The bounding box in the superlayer's coordinates.
    CoreGraphics::CGRect frame() const;
    void setFrame(const CoreGraphics::CGRect& frame);

    // Look.
    CoreGraphics::CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CoreGraphics::CGFloat radius);
    CoreGraphics::CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(CoreGraphics::CGFloat width);
    // Colours keep their identity: the object set is the object read back.
    const CGColorRef& borderColor() const { return borderColor_; }
    void setBorderColor(CGColorRef color);
    const CGColorRef& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(CGColorRef color);
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks) { masksToBounds_ = masks; }
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);

    // Shadow; the colour starts opaque black, the offset (0, -3), the radius 3, the opacity 0.
    const CGColorRef& shadowColor() const { return shadowColor_; }
    void setShadowColor(CGColorRef color);
    CoreGraphics::CGSize shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(CoreGraphics::CGSize offset);
    float shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(float opacity);
    CoreGraphics::CGFloat shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(CoreGraphics::CGFloat radius);
    const std::shared_ptr<const UIBezierPath>& shadowPath() const { return shadowPath_; }
    void setShadowPath(std::shared_ptr<const UIBezierPath> path);

    const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> name) { name_ = std::move(name); }

    // Sublayers, back to front. Adding a layer that has a superlayer moves it; adding the layer
    // itself or one of its ancestors is ignored.
    const std::vector<std::shared_ptr<CALayer>>& sublayers() const { return sublayers_; }
    std::shared_ptr<CALayer> superlayer() const { return superlayer_.lock(); }
    void addSublayer(const std::shared_ptr<CALayer>& layer);
    // At an index (clamped to the end).
    void insertSublayer(const std::shared_ptr<CALayer>& layer, size_t index);
    // Next to a sublayer of this layer; at the end (above) or the start (below) when it is not one.
    void insertSublayerBelow(const std::shared_ptr<CALayer>& layer, const CALayer& sibling);
    void insertSublayerAbove(const std::shared_ptr<CALayer>& layer, const CALayer& sibling);
    void removeFromSuperlayer();

    // Animations by key, in the order they were added. Adding under a key that is in use removes
    // the old animation first; a removed animation stops unfinished (didStop(false)). The
    // animation starts at the clock's time now (its addedTime).
    void addAnimation(std::shared_ptr<CAAnimation> animation, std::string key);
    std::shared_ptr<CAAnimation> animation(std::string_view key) const;
    std::vector<std::string> animationKeys() const;
    void removeAnimation(std::string_view key);
    void removeAllAnimations();
    // Ends the animation as finished (didStop(true)) if it is still on this layer; false otherwise.
    bool completeAnimation(const std::shared_ptr<CAAnimation>& animation);
    // This layer's animations and those of every sublayer, removed (a view leaving its window).
    void removeAllAnimationsInTree();

    // render(in:): the layer and its sublayers as they show, drawn into the context in this
    // layer's coordinates (see detail::LayerRenderer). Animations show their end values.
    void render(CGContext& context) const;
    // draw(in:): the layer's own content, over its background and under its sublayers. By default
    // the layer's view draws (UIView::draw); a standalone layer draws nothing.
    virtual void draw(CGContext& context) const;

    // The view whose layer this is (the platform's layer delegate); none for a standalone layer.
    // View animation blocks animate a view's layer; a standalone layer has implicit actions.
    UIView* delegateView() const { return delegateView_; }

private:
    friend class UIView;

    bool wouldCycle(const CALayer& layer) const;
    void detachFromSuperlayer();

    CoreGraphics::CGRect bounds_;
    CoreGraphics::CGPoint position_;
    CoreGraphics::CGPoint anchorPoint_{0.5, 0.5};
    CoreGraphics::CGFloat zPosition_ = 0;
    CoreGraphics::CGAffineTransform transform_;
    CoreGraphics::CGFloat cornerRadius_ = 0;
    CoreGraphics::CGFloat borderWidth_ = 0;
    CGColorRef borderColor_;
    CGColorRef backgroundColor_;
    bool masksToBounds_ = false;
    float opacity_ = 1;
    bool hidden_ = false;
    CGColorRef shadowColor_ = CGColor::make(0, 0, 0, 1);
    CoreGraphics::CGSize shadowOffset_{0, -3};
    float shadowOpacity_ = 0;
    CoreGraphics::CGFloat shadowRadius_ = 3;
    std::shared_ptr<const UIBezierPath> shadowPath_;
    std::optional<std::string> name_;
    std::vector<std::shared_ptr<CALayer>> sublayers_;
    std::weak_ptr<CALayer> superlayer_;
    std::vector<std::pair<std::string, std::shared_ptr<CAAnimation>>> animations_;
    UIView* delegateView_ = nullptr; // set and cleared by the view, which owns the layer
};

} // namespace UIKit
