#pragma once

namespace TesselAppBase {

// Whether the app's bottom bar (the tab bar) is hidden while a controller shows. Mixed into a
// UIKit::UIViewController, which the default shouldHideBottomBarWhenPushed() reads.
class BottomBarVisibility {
public:
    virtual ~BottomBarVisibility() = default;

    virtual bool definesBottomBarVisibilityContext() const = 0;
    virtual bool prefersBottomBarHidden() const = 0;
    // Not preferred hidden: false. Preferred hidden: true when the controller defines the
    // context, else whether it is its navigation controller's top controller (false outside
    // one, or when the mixin is not on a controller).
    virtual bool shouldHideBottomBarWhenPushed() const;

protected:
    BottomBarVisibility() = default;
    BottomBarVisibility(const BottomBarVisibility&) = default;
    BottomBarVisibility& operator=(const BottomBarVisibility&) = default;
};

} // namespace TesselAppBase
