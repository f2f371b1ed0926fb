#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace UIKit {
class UIView;
class UIViewController;
class UIViewControllerAnimatedTransitioning;
class UIViewControllerInteractiveTransitioning;
} // namespace UIKit

namespace UIKit::detail {

class ControllerTransition;

// A container's switch from one child's view to another's (a push, a pop, a tab change): the
// to-view goes into the container view in front, the transition runs, and the appearance
// callbacks come in the platform's order when the container is on screen:
//   finished:  from.viewWillDisappear, to.viewWillAppear, ... from.viewDidDisappear, to.viewDidAppear
//   cancelled: from.viewWillDisappear, to.viewWillAppear, ... to.viewWillDisappear,
//              to.viewDidDisappear, from.viewWillAppear, from.viewDidAppear
// The view that lost is removed. didEnd runs last, after the callbacks.
class ChildTransition {
public:
    struct Setup {
        std::shared_ptr<UIViewController> container;
        // Either may be none (the first child, the last one leaving).
        std::shared_ptr<UIViewController> from;
        std::shared_ptr<UIViewController> to;
        std::shared_ptr<UIView> containerView;
        bool animated = true;
        // None: the views switch without an animation of their own when `duration` has passed.
        std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
        double duration = 0.35;
        std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionController;
        // The to-view's frame; the container view's bounds when none.
        std::optional<CoreGraphics::CGRect> toFinalFrame;
        // The to-view goes behind the from-view (a pop uncovers the screen below).
        bool toViewBehind = false;
        // Runs once the coordinator exists, before the appearance callbacks.
        std::function<void()> willBegin;
        // Before the coordinator's completions (see ControllerTransition::Setup::willEnd).
        std::function<void(bool completed)> willEnd;
        std::function<void(bool completed)> didEnd;
    };

    ChildTransition() = delete;

    // Starts the transition; the container, both children and their children see its
    // coordinator until it ends.
    static std::shared_ptr<ControllerTransition> run(Setup setup);
};

} // namespace UIKit::detail
