#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <compare>
#include <memory>

namespace UIKit {

class UIEvent;
class UIViewController;

// The root of a view tree: a view with a frame whose traits and safe-area insets its views
// inherit, the entry point of events, the holder of its first responder and of its root view
// controller. Hidden (so it takes no touches) until makeKeyAndVisible(), as the platform's.
class UIWindow : public UIView {
public:
    // Windows of a higher level stand in front of those of a lower one.
    struct Level {
        CoreGraphics::CGFloat rawValue = 0;
        static constexpr Level normal() { return {0}; }
        static constexpr Level statusBar() { return {1000}; }
        static constexpr Level alert() { return {2000}; }
        friend constexpr auto operator<=>(const Level&, const Level&) = default;
    };

    // How long the window's size change (a rotation) animates.
    static constexpr double sizeTransitionDuration = 0.3;

    UIWindow();
    explicit UIWindow(const CoreGraphics::CGRect& frame);
    ~UIWindow() override;

    bool isKeyWindow() const;
    // Makes this the key window (the previous one stops being key) and shows it, putting the
    // root controller's view in.
    void makeKeyAndVisible();
    void makeKey();
    // Showing the window puts the root controller's view in (with its appearance callbacks).
    void setHidden(bool hidden) override;

    Level windowLevel() const { return windowLevel_; }
    void setWindowLevel(Level level) { windowLevel_ = level; }

    // The root controller. On a shown window its view goes in at once, sized to the window and
    // following its size, between the controller's viewWillAppear and viewDidAppear; the old
    // root's view leaves (with viewWillDisappear and viewDidDisappear). On a hidden window that
    // happens when the window is shown.
    const std::shared_ptr<UIViewController>& rootViewController() const { return rootViewController_; }
    void setRootViewController(std::shared_ptr<UIViewController> controller);

    // A change of size is a rotation: the root controller and every presented controller hear
    // viewWillTransition(to:with:) with a coordinator first (their children through the default
    // implementation), then the frame changes and the window lays out inside the coordinator's
    // animation of sizeTransitionDuration seconds; the coordinator's completions run when it
    // has passed. A window without a visible root just takes the frame. A keyboard that is up
    // moves to the new bottom edge.
    void setFrame(const CoreGraphics::CGRect& frame) override;
    void setBounds(const CoreGraphics::CGRect& bounds) override;

    // The responder that is first in this window; none when it is none or has left the window.
    std::shared_ptr<UIResponder> firstResponder() const;

    // The application.
    std::shared_ptr<UIResponder> next() const override;

    // Delivers the event's touches: a touch that begins is hit-tested in this window; each touch
    // goes to the gesture recognizers of its hit view and its ancestors, then to the hit view's
    // touches handlers (which forward up the responder chain).
    virtual void sendEvent(UIEvent& event);

    // The traits the window's views inherit. The environment (the application, tests) sets them;
    // each view whose traits change hears traitCollectionDidChange once.
    const UITraitCollection& environmentTraits() const { return environmentTraits_; }
    void setEnvironmentTraits(const UITraitCollection& traits);
    // The safe-area insets of the window's own bounds (zero until set).
    const UIEdgeInsets& environmentSafeAreaInsets() const { return environmentSafeAreaInsets_; }
    void setEnvironmentSafeAreaInsets(const UIEdgeInsets& insets);

protected:
    // Lists the window among the application's windows.
    void setUp() override;

private:
    friend class UIResponder;

    void installRootViewIfShown();
    void transitionToSize(const CoreGraphics::CGRect& frame, bool asBounds, const CoreGraphics::CGRect& bounds);

    UITraitCollection environmentTraits_;
    UIEdgeInsets environmentSafeAreaInsets_;
    Level windowLevel_ = Level::normal();
    std::shared_ptr<UIViewController> rootViewController_;
    // The root whose view is in the window now.
    std::weak_ptr<UIViewController> installedRoot_;
    std::weak_ptr<UIResponder> firstResponder_;
};

} // namespace UIKit
