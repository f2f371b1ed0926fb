#pragma once

#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Geometry/NSDirectionalEdgeInsets.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"
#include "Platform/UIKit/Geometry/UIUserInterfaceLayoutDirection.hpp"
#include "Platform/UIKit/View/UIAccessibilityTraits.hpp"
#include "Platform/UIKit/View/UILayoutConstraintAxis.hpp"
#include "Platform/UIKit/View/UILayoutPriority.hpp"
#include "Platform/UIKit/View/UIResponder.hpp"
#include "Platform/UIKit/View/UISemanticContentAttribute.hpp"
#include "Platform/UIKit/View/UIViewAnimationCurve.hpp"
#include "Platform/UIKit/View/UIViewAnimationOptions.hpp"
#include "Platform/UIKit/View/UIViewAutoresizing.hpp"
#include "Platform/UIKit/View/UIViewContentMode.hpp"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UIKit {

class CALayer;
class UIEvent;
class UIGestureRecognizer;
class UIImage;
class UIInteraction;
class UIWindow;
class NSLayoutConstraint;
class NSLayoutDimension;
class NSLayoutXAxisAnchor;
class NSLayoutYAxisAnchor;
class UILayoutGuide;
struct UIAppearanceClass;
template <class T>
class UIAppearance;

namespace detail {
struct ViewLayoutState;
// Defined with the constraint layer, so that this header needs only the declaration.
struct ViewLayoutStateDeleter {
    void operator()(ViewLayoutState* state) const noexcept;
};
struct ViewLayoutAccess;
class ViewTree;
} // namespace detail

// A rectangle of the interface with its layer, subviews, layout, traits and accessibility
// (headless: nothing is drawn). Made with UIKit::make<T>(); a parent holds its subviews, a subview
// knows its superview and window weakly. Main thread only.
//
// Geometry lives in the layer: center is the layer's position, bounds its bounds, and frame the
// bounding box of the bounds under the transform, in the superview's coordinates. Non-finite
// values written to frame, bounds or center are ignored; a negative size is standardised.
class UIView : public UIResponder {
public:
    using AnimationOptions = UIViewAnimationOptions;
    using KeyframeAnimationOptions = UIViewKeyframeAnimationOptions;
    using AnimationCurve = UIViewAnimationCurve;

    static constexpr CoreGraphics::CGFloat noIntrinsicMetric = -1;

    UIView();
    explicit UIView(const CoreGraphics::CGRect& frame);
    ~UIView() override;

    // The class's layer; a subclass names another with a static function of the same name.
    static std::shared_ptr<CALayer> layerClass();
    CALayer& layer() const { return *layer_; }
    const std::shared_ptr<CALayer>& layerPointer() const { return layer_; }

    // MARK: Geometry

    // Virtual so that a window's size change is a rotation however it is reached.
    CoreGraphics::CGRect frame() const;
    virtual void setFrame(const CoreGraphics::CGRect& frame);
    CoreGraphics::CGRect bounds() const;
    virtual void setBounds(const CoreGraphics::CGRect& bounds);
    CoreGraphics::CGPoint center() const;
    void setCenter(CoreGraphics::CGPoint center);
    CoreGraphics::CGAffineTransform transform() const;
    void setTransform(const CoreGraphics::CGAffineTransform& transform);

    // Between this view's coordinates and another view's; none means the window's (the root's).
    // Transforms and bounds origins along both paths are taken into account.
    CoreGraphics::CGPoint convert(CoreGraphics::CGPoint point, const UIView* to) const;
    CoreGraphics::CGPoint convert(CoreGraphics::CGPoint point, const std::shared_ptr<UIView>& to) const {
        return convert(point, to.get());
    }
    CoreGraphics::CGPoint convertFrom(CoreGraphics::CGPoint point, const UIView* from) const;
    CoreGraphics::CGPoint convertFrom(CoreGraphics::CGPoint point, const std::shared_ptr<UIView>& from) const {
        return convertFrom(point, from.get());
    }
    CoreGraphics::CGRect convert(const CoreGraphics::CGRect& rect, const UIView* to) const;
    CoreGraphics::CGRect convert(const CoreGraphics::CGRect& rect, const std::shared_ptr<UIView>& to) const {
        return convert(rect, to.get());
    }
    CoreGraphics::CGRect convertFrom(const CoreGraphics::CGRect& rect, const UIView* from) const;
    CoreGraphics::CGRect convertFrom(const CoreGraphics::CGRect& rect, const std::shared_ptr<UIView>& from) const {
        return convertFrom(rect, from.get());
    }

    // The front-most visible, interactive view under the point (in this view's coordinates):
    // hidden views, views with alpha below 0.01 and views with interaction off are skipped with
    // their subviews.
    virtual std::shared_ptr<UIView> hitTest(CoreGraphics::CGPoint point, const UIEvent* event);
    // Whether the point lies in the bounds.
    virtual bool pointInside(CoreGraphics::CGPoint point, const UIEvent* event) const;

    // MARK: Look

    CoreGraphics::CGFloat alpha() const;
    void setAlpha(CoreGraphics::CGFloat alpha);
    bool isHidden() const;
    virtual void setHidden(bool hidden);
    // The colour as set (a dynamic colour stays dynamic); the layer gets it resolved for the
    // view's traits, again on every appearance change.
    const UIColorRef& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(UIColorRef color);
    // The view's own tint, else its superview's, else the system blue.
    UIColorRef tintColor() const;
    void setTintColor(UIColorRef color);
    // Called when tintColor() changes: an own tint set, or an inherited one changing or moving.
    virtual void tintColorDidChange() {}
    bool clipsToBounds() const;
    void setClipsToBounds(bool clips);
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    UIViewContentMode contentMode() const { return contentMode_; }
    void setContentMode(UIViewContentMode mode) { contentMode_ = mode; }
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

    int64_t tag() const { return tag_; }
    void setTag(int64_t tag) { tag_ = tag; }
    // This view or the first view below it (depth first, in subview order) with the tag.
    std::shared_ptr<UIView> viewWithTag(int64_t tag);

    // MARK: Hierarchy

    std::shared_ptr<UIView> superview() const { return superview_.lock(); }
    // The window at the root of the tree; none outside a window (a window's own window is none).
    std::shared_ptr<UIWindow> window() const { return window_.lock(); }
    // Back to front.
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    // Adding a view moves it from its old superview; adding this view or one of its ancestors is
    // ignored. Adding a subview again brings it to the front.
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubview(const std::shared_ptr<UIView>& view, size_t index);
    void insertSubviewAbove(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling);
    void insertSubviewBelow(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling);
    void exchangeSubview(size_t index1, size_t index2);
    void bringSubviewToFront(const std::shared_ptr<UIView>& view);
    void sendSubviewToBack(const std::shared_ptr<UIView>& view);
    void removeFromSuperview();
    // This view or one of its ancestors.
    bool isDescendant(const UIView& view) const;

    virtual void willMoveToSuperview(const std::shared_ptr<UIView>& newSuperview) { (void)newSuperview; }
    virtual void didMoveToSuperview() {}
    virtual void willMoveToWindow(const std::shared_ptr<UIWindow>& newWindow) { (void)newWindow; }
    virtual void didMoveToWindow() {}
    virtual void didAddSubview(const std::shared_ptr<UIView>& subview) { (void)subview; }
    virtual void willRemoveSubview(const std::shared_ptr<UIView>& subview) { (void)subview; }

    // A view's next responder: its view controller when it is one's root view, else its superview.
    std::shared_ptr<UIResponder> next() const override;
    // For the view-controller layer: the controller whose root view this is.
    void setViewControllerResponder(std::weak_ptr<UIResponder> controller) { viewController_ = std::move(controller); }
    std::shared_ptr<UIResponder> viewControllerResponder() const { return viewController_.lock(); }

    // MARK: Sizing

    // The size that suits the view for a proposal; the current bounds size by default.
    virtual CoreGraphics::CGSize sizeThatFits(CoreGraphics::CGSize size) const;
    // Resizes the frame to sizeThatFits(bounds size), keeping its origin.
    void sizeToFit();
    // noIntrinsicMetric in a dimension without a natural size (both by default).
    virtual CoreGraphics::CGSize intrinsicContentSize() const;
    virtual void invalidateIntrinsicContentSize();
    UILayoutPriority contentHuggingPriority(UILayoutConstraintAxis axis) const;
    void setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis);
    UILayoutPriority contentCompressionResistancePriority(UILayoutConstraintAxis axis) const;
    void setContentCompressionResistancePriority(UILayoutPriority priority, UILayoutConstraintAxis axis);

    // MARK: Layout pass

    // Marks the view; the pass of its window runs at the end of the main queue's turn.
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    // Lays out now, from the outermost marked ancestor down: the constraints first, then
    // layoutSubviews of every marked view, parents before children.
    void layoutIfNeeded();
    // Does nothing of its own; the constraint layer and autoresizing have already placed the
    // subviews when it runs.
    virtual void layoutSubviews() {}
    // Applied at once when the bounds size changes, to subviews that translate their mask into
    // constraints (the others are placed by the constraint layer).
    UIViewAutoresizing autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(UIViewAutoresizing mask) { autoresizingMask_ = mask; }
    bool autoresizesSubviews() const { return autoresizesSubviews_; }
    void setAutoresizesSubviews(bool autoresizes) { autoresizesSubviews_ = autoresizes; }
    // On by default; the constraint layer turns the frame of such a view into constraints.
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizingMask_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    // Drawing is done when the layer is rendered (CALayer::render), so there is nothing to mark.
    void setNeedsDisplay() {}
    // draw(_:): the view's own content, into the current context in the bounds' coordinates, over
    // the background colour and under the subviews. The current traits are the view's meanwhile.
    virtual void draw(const CoreGraphics::CGRect& rect) { (void)rect; }

    // MARK: Direction, traits, margins, safe area

    UISemanticContentAttribute semanticContentAttribute() const { return semanticContentAttribute_; }
    void setSemanticContentAttribute(UISemanticContentAttribute attribute);
    // The direction for a semantic attribute: forced ones as they say, playback and spatial left
    // to right, unspecified the application's direction.
    static UIUserInterfaceLayoutDirection userInterfaceLayoutDirection(UISemanticContentAttribute attribute);
    // The view's own attribute when it decides, else the traits' direction.
    UIUserInterfaceLayoutDirection effectiveUserInterfaceLayoutDirection() const;

    // The window's traits, passed down the tree. A view that never was in a tree has the device's
    // traits; a removed view keeps its last ones.
    const UITraitCollection& traitCollection() const { return traitCollection_; }
    // Called once per real change, with the traits before it.
    virtual void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) { (void)previous; }

    // 8 points on every side by default.
    UIEdgeInsets layoutMargins() const;
    void setLayoutMargins(const UIEdgeInsets& margins);
    const NSDirectionalEdgeInsets& directionalLayoutMargins() const { return directionalLayoutMargins_; }
    void setDirectionalLayoutMargins(const NSDirectionalEdgeInsets& margins);
    bool preservesSuperviewLayoutMargins() const { return preservesSuperviewLayoutMargins_; }
    void setPreservesSuperviewLayoutMargins(bool preserves);
    bool insetsLayoutMarginsFromSafeArea() const { return insetsLayoutMarginsFromSafeArea_; }
    void setInsetsLayoutMarginsFromSafeArea(bool insets);
    virtual void layoutMarginsDidChange() {}

    // The part of the window's safe-area insets that overlaps this view; zero outside a window.
    UIEdgeInsets safeAreaInsets() const;
    virtual void safeAreaInsetsDidChange() {}

    // MARK: Accessibility

    virtual bool isAccessibilityElement() const { return isAccessibilityElement_; }
    virtual void setIsAccessibilityElement(bool is) { isAccessibilityElement_ = is; }
    virtual std::optional<std::string> accessibilityLabel() const { return accessibilityLabel_; }
    virtual void setAccessibilityLabel(std::optional<std::string> label) { accessibilityLabel_ = std::move(label); }
    virtual std::optional<std::string> accessibilityValue() const { return accessibilityValue_; }
    virtual void setAccessibilityValue(std::optional<std::string> value) { accessibilityValue_ = std::move(value); }
    virtual std::optional<std::string> accessibilityHint() const { return accessibilityHint_; }
    virtual void setAccessibilityHint(std::optional<std::string> hint) { accessibilityHint_ = std::move(hint); }
    virtual UIAccessibilityTraits accessibilityTraits() const { return accessibilityTraits_; }
    virtual void setAccessibilityTraits(UIAccessibilityTraits traits) { accessibilityTraits_ = traits; }
    const std::optional<std::string>& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::optional<std::string> identifier) { accessibilityIdentifier_ = std::move(identifier); }
    bool accessibilityElementsHidden() const { return accessibilityElementsHidden_; }
    void setAccessibilityElementsHidden(bool hidden) { accessibilityElementsHidden_ = hidden; }
    bool accessibilityViewIsModal() const { return accessibilityViewIsModal_; }
    void setAccessibilityViewIsModal(bool modal) { accessibilityViewIsModal_ = modal; }

    // MARK: Interactions and the large content viewer

    void addInteraction(const std::shared_ptr<UIInteraction>& interaction);
    void removeInteraction(const std::shared_ptr<UIInteraction>& interaction);
    const std::vector<std::shared_ptr<UIInteraction>>& interactions() const { return interactions_; }
    bool showsLargeContentViewer() const { return showsLargeContentViewer_; }
    void setShowsLargeContentViewer(bool shows) { showsLargeContentViewer_ = shows; }
    virtual std::optional<std::string> largeContentTitle() const { return largeContentTitle_; }
    virtual void setLargeContentTitle(std::optional<std::string> title) { largeContentTitle_ = std::move(title); }
    virtual std::shared_ptr<const UIImage> largeContentImage() const { return largeContentImage_; }
    virtual void setLargeContentImage(std::shared_ptr<const UIImage> image) { largeContentImage_ = std::move(image); }
    bool scalesLargeContentImage() const { return scalesLargeContentImage_; }
    void setScalesLargeContentImage(bool scales) { scalesLargeContentImage_ = scales; }
    const UIEdgeInsets& largeContentImageInsets() const { return largeContentImageInsets_; }
    void setLargeContentImageInsets(const UIEdgeInsets& insets) { largeContentImageInsets_ = insets; }

    // Ends editing in this view's tree: its first responder resigns, with force even when it
    // refuses. False when there is nothing to end or it refused.
    virtual bool endEditing(bool force);

    // MARK: Appearance proxies

    // Setters of properties that appearance proxies may set call this with the property's name,
    // so that a value set on the view itself is never overwritten by a proxy.
    void noteExplicitValue(std::string_view property);
    bool hasExplicitValue(std::string_view property) const;
    // UIView's own proxies; a subclass declares its own with UIKit::appearance<T>() (UIAppearance.hpp).
    static UIAppearance<UIView> appearance();
    static UIAppearance<UIView> appearance(std::initializer_list<UIAppearanceClass> whenContainedInInstancesOf);

    // MARK: Constraints (the constraint layer, Platform/UIKit/Layout)

    std::shared_ptr<NSLayoutXAxisAnchor> leadingAnchor();
    std::shared_ptr<NSLayoutXAxisAnchor> trailingAnchor();
    std::shared_ptr<NSLayoutXAxisAnchor> leftAnchor();
    std::shared_ptr<NSLayoutXAxisAnchor> rightAnchor();
    std::shared_ptr<NSLayoutXAxisAnchor> centerXAnchor();
    std::shared_ptr<NSLayoutYAxisAnchor> topAnchor();
    std::shared_ptr<NSLayoutYAxisAnchor> bottomAnchor();
    std::shared_ptr<NSLayoutYAxisAnchor> centerYAnchor();
    std::shared_ptr<NSLayoutYAxisAnchor> firstBaselineAnchor();
    std::shared_ptr<NSLayoutYAxisAnchor> lastBaselineAnchor();
    std::shared_ptr<NSLayoutDimension> widthAnchor();
    std::shared_ptr<NSLayoutDimension> heightAnchor();
    std::shared_ptr<UILayoutGuide> layoutMarginsGuide();
    std::shared_ptr<UILayoutGuide> safeAreaLayoutGuide();
    void addLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide);
    void removeLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide);
    std::vector<std::shared_ptr<UILayoutGuide>> layoutGuides() const;
    // The constraints this view holds (those whose nearest common ancestor it is).
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints() const;
    void addConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint);
    void addConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    void removeConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint);
    void removeConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    CoreGraphics::CGSize systemLayoutSizeFitting(CoreGraphics::CGSize targetSize);
    virtual CoreGraphics::CGSize systemLayoutSizeFitting(CoreGraphics::CGSize targetSize,
                                                         UILayoutPriority horizontalFittingPriority,
                                                         UILayoutPriority verticalFittingPriority);
    static CoreGraphics::CGSize layoutFittingCompressedSize();
    static CoreGraphics::CGSize layoutFittingExpandedSize();
    // The base does what the constraint layer needs; an override calls it last.
    virtual void updateConstraints();
    void setNeedsUpdateConstraints();
    bool needsUpdateConstraints() const;
    void updateConstraintsIfNeeded();

    // MARK: Gestures (the gesture layer, Platform/UIKit/Gestures)

    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const { return gestureRecognizers_; }
    void addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    // Asked before a recognizer of this view or of an ancestor leaves the possible state.
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer);

    // MARK: Animation (the animation layer, Platform/UIKit/Animation)

    static void animate(double duration, std::function<void()> animations,
                        std::function<void(bool)> completion = nullptr);
    static void animate(double duration, double delay, AnimationOptions options, std::function<void()> animations,
                        std::function<void(bool)> completion = nullptr);
    static void animate(double duration, double delay, CoreGraphics::CGFloat usingSpringWithDamping,
                        CoreGraphics::CGFloat initialSpringVelocity, AnimationOptions options,
                        std::function<void()> animations, std::function<void(bool)> completion = nullptr);
    static void transition(UIView& with, double duration, AnimationOptions options, std::function<void()> animations,
                           std::function<void(bool)> completion = nullptr);
    static void animateKeyframes(double duration, double delay, KeyframeAnimationOptions options,
                                 std::function<void()> animations, std::function<void(bool)> completion = nullptr);
    // Inside an animateKeyframes block; times are fractions of the whole animation.
    static void addKeyframe(double relativeStartTime, double relativeDuration, std::function<void()> animations);
    static void performWithoutAnimation(const std::function<void()>& actions);

protected:
    void setUp() override;

private:
    friend class detail::ViewTree;
    friend struct detail::ViewLayoutAccess;
    friend class UIWindow;

    void applyLayerBackgroundColor();
    void setNeedsLayoutMark();
    void boundsSizeDidChange(CoreGraphics::CGSize oldSize);
    void autoresizeSubviews(CoreGraphics::CGSize oldSize);

    std::shared_ptr<CALayer> layer_;
    std::weak_ptr<UIView> superview_;
    std::weak_ptr<UIWindow> window_;
    std::weak_ptr<UIResponder> viewController_;
    std::vector<std::shared_ptr<UIView>> subviews_;

    UIColorRef backgroundColor_;
    UIColorRef tintColor_;
    UITraitCollection traitCollection_;
    std::optional<UIEdgeInsets> lastSafeAreaInsets_;
    NSDirectionalEdgeInsets directionalLayoutMargins_{8, 8, 8, 8};

    int64_t tag_ = 0;
    UIViewContentMode contentMode_ = UIViewContentMode::scaleToFill;
    UISemanticContentAttribute semanticContentAttribute_ = UISemanticContentAttribute::unspecified;
    UIViewAutoresizing autoresizingMask_;
    UILayoutPriority hugging_[2] = {UILayoutPriority::defaultLow(), UILayoutPriority::defaultLow()};
    UILayoutPriority compression_[2] = {UILayoutPriority::defaultHigh(), UILayoutPriority::defaultHigh()};

    bool isWindow_ = false;
    bool userInteractionEnabled_ = true;
    bool opaque_ = true;
    bool autoresizesSubviews_ = true;
    bool translatesAutoresizingMask_ = true;
    bool preservesSuperviewLayoutMargins_ = false;
    bool insetsLayoutMarginsFromSafeArea_ = true;
    bool needsLayout_ = true;
    bool subtreeNeedsLayout_ = false;
    bool needsUpdateConstraints_ = true;
    bool isAccessibilityElement_ = false;
    bool accessibilityElementsHidden_ = false;
    bool accessibilityViewIsModal_ = false;
    bool showsLargeContentViewer_ = false;
    bool scalesLargeContentImage_ = false;

    std::optional<std::string> accessibilityLabel_;
    std::optional<std::string> accessibilityValue_;
    std::optional<std::string> accessibilityHint_;
    std::optional<std::string> accessibilityIdentifier_;
    UIAccessibilityTraits accessibilityTraits_;

    std::vector<std::shared_ptr<UIInteraction>> interactions_;
    std::optional<std::string> largeContentTitle_;
    std::shared_ptr<const UIImage> largeContentImage_;
    UIEdgeInsets largeContentImageInsets_;

    std::vector<std::string> explicitValues_;
    std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers_;
    std::unique_ptr<detail::ViewLayoutState, detail::ViewLayoutStateDeleter> layoutState_;
};

} // namespace UIKit
