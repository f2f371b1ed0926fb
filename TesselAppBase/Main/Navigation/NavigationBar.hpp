#pragma once

#include "Platform/UIKit/Bars/UINavigationBar.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerTransitionCoordinatorContext.hpp"
#include "TesselAppBase/Main/Navigation/NavigationBarBackgroundView.hpp"

#include <memory>

namespace UIKit {
class NSLayoutConstraint;
class UIViewControllerTransitionCoordinator;
} // namespace UIKit

namespace TesselAppBase {

// The app's navigation bar: a background of its own (NavigationBarBackgroundView) beneath the
// bar's content, reaching up behind the status bar. With an animated push or pop the incoming
// screen's background slides in beside the current one, in step with the transition and with an
// interactive pop, cancellation included. Made by NavigationController, its only caller of the
// two transition operations.
class NavigationBar : public UIKit::UINavigationBar {
public:
    using Style = NavigationBarBackgroundView::Style;
    using Coordinator = std::shared_ptr<UIKit::UIViewControllerTransitionCoordinator>;

    NavigationBar();
    explicit NavigationBar(const CoreGraphics::CGRect& frame);

    // A forward move: the new background comes in from the trailing edge alongside the
    // coordinator's transition. Without a coordinator, not animated, or while the bar itself is
    // moving (a "position" animation), the style is set at once: on the incoming background while
    // a slide runs (so it is the style once the slide ends), else on the current one.
    void pushNewBackground(Style style, bool animated, const Coordinator& coordinator);
    // The mirror image, for a backward move: the new background comes in from the leading edge.
    void popToBackgroundWith(Style style, bool animated, const Coordinator& coordinator);

    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    enum class Edge { trailing, leading };

    void commonInit();
    void addComponents();
    void layoutComponents();
    const std::shared_ptr<UIKit::UIView>& backgroundContainerView();
    const std::shared_ptr<NavigationBarBackgroundView>& backgroundView();
    const std::shared_ptr<NavigationBarBackgroundView>& transitionBackgroundView();
    const std::shared_ptr<UIKit::NSLayoutConstraint>& backgroundViewTopConstraint();
    bool isAnimatingPosition() const;
    bool isRightToLeft() const;
    // The incoming background is in the view tree.
    bool isInTransition() const;
    void setStyleAtOnce(Style style);

    // Both directions: false when the style was set at once.
    bool beginTransition(Style style, bool animated, const Coordinator& coordinator, Edge incomingFrom);
    void prepareTransitionBackground();
    void move(UIKit::UIView& view, std::optional<Edge> outBeyond) const;
    void completeTransition(const UIKit::UIViewControllerTransitionCoordinatorContext& context);

    std::shared_ptr<UIKit::UIView> backgroundContainerView_;
    std::shared_ptr<NavigationBarBackgroundView> backgroundView_;
    std::shared_ptr<NavigationBarBackgroundView> transitionBackgroundView_;
    std::shared_ptr<UIKit::NSLayoutConstraint> backgroundViewTopConstraint_;
};

} // namespace TesselAppBase
