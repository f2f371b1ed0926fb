#pragma once

#include "Platform/UIKit/Controllers/UIViewControllerContextTransitioning.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerTransitionCoordinator.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace UIKit {
class UIViewControllerAnimatedTransitioning;
class UIViewControllerInteractiveTransitioning;
} // namespace UIKit

namespace UIKit::detail {

class AnimationDriver;

// One transition between controllers (a presentation, a dismissal, a push or pop of a
// container, a size change): its context for the animation and interaction controllers and its
// coordinator for the controllers taking part, on the dispatch clock.
//
// start() runs the animation controller's animateTransition (and the alongside animations, in
// an animation of the same duration). An interactive transition runs them too, then hands the
// context to the interaction controller: its animations are held at the reported fraction
// (what they show follows the finger) and run on from there when the interaction finishes, or
// back to the start when it is cancelled, in the time left at the interaction's completion speed. When the animation controller calls completeTransition, the coordinator's
// owner's `willEnd` runs, the completions run (isCancelled() true for a cancelled one), the participants lose the
// coordinator, the owner's `didEnd` runs, then animationEnded. A transition that is not
// animated runs all of it inside start(), alongside blocks without animation. A transition is
// interactive from the moment it is made when it has an interaction controller (and animates).
class ControllerTransition final : public UIViewControllerContextTransitioning,
                                   public UIViewControllerTransitionCoordinator,
                                   public std::enable_shared_from_this<ControllerTransition> {
    struct Key {
        explicit Key() = default;
    };

public:
    struct Setup {
        std::shared_ptr<UIViewController> from;
        std::shared_ptr<UIViewController> to;
        std::shared_ptr<UIView> fromView;
        std::shared_ptr<UIView> toView;
        std::shared_ptr<UIView> containerView;
        bool animated = true;
        UIModalPresentationStyle presentationStyle = UIModalPresentationStyle::none;
        // Required.
        std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
        // Makes the transition interactive.
        std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionController;
        // Where the views start and end (zero where not given).
        CoreGraphics::CGRect fromInitialFrame{};
        CoreGraphics::CGRect fromFinalFrame{};
        CoreGraphics::CGRect toInitialFrame{};
        CoreGraphics::CGRect toFinalFrame{};
        // Controllers whose transitionCoordinator() (and their children's) is this one while it
        // runs.
        std::vector<std::shared_ptr<UIViewController>> participants;
        // The owner's bookkeeping at the end, before the coordinator's completions run (a
        // cancelled pop puts its stack back here, so the completions see the screen that stays).
        std::function<void(bool completed)> willEnd;
        // The owner's bookkeeping once the transition is over.
        std::function<void(bool completed)> didEnd;
    };

    ControllerTransition(Key, Setup setup);
    ~ControllerTransition() override;

    // The participants see the coordinator from here on.
    static std::shared_ptr<ControllerTransition> make(Setup setup);
    void start();
    bool hasEnded() const { return ended_; }

    // MARK: Context

    bool isAnimated() const override { return setup_.animated; }
    bool isInteractive() const override { return interactive_; }
    bool initiallyInteractive() const override { return setup_.interactionController != nullptr; }
    bool isCancelled() const override { return cancelled_; }
    double transitionDuration() const override;
    double percentComplete() const override { return percentComplete_; }
    UIModalPresentationStyle presentationStyle() const override { return setup_.presentationStyle; }
    std::shared_ptr<UIViewController> viewController(UITransitionContextViewControllerKey key) const override;
    std::shared_ptr<UIView> view(UITransitionContextViewKey key) const override;
    std::shared_ptr<UIView> containerView() const override { return setup_.containerView; }

    bool transitionWasCancelled() const override { return cancelled_; }
    void updateInteractiveTransition(double percentComplete) override;
    void finishInteractiveTransition() override;
    void cancelInteractiveTransition() override;
    void completeTransition(bool didComplete) override;
    CoreGraphics::CGRect initialFrame(const std::shared_ptr<UIViewController>& controller) const override;
    CoreGraphics::CGRect finalFrame(const std::shared_ptr<UIViewController>& controller) const override;

    // MARK: Coordinator

    bool animate(Block alongside, Block completion) override;
    bool animateAlongsideTransition(const std::shared_ptr<UIView>& in, Block alongside, Block completion) override;

private:
    void runAnimation();
    void runAlongside(std::vector<Block> blocks);
    double completionSpeed() const;

    Setup setup_;
    // Alive from start() until it completes, as the platform keeps a running transition.
    std::shared_ptr<ControllerTransition> selfHold_;
    // The time of an interactive transition's animations.
    std::shared_ptr<AnimationDriver> driver_;
    std::vector<Block> alongside_;
    std::vector<Block> completions_;
    double animationStart_ = 0;
    double percentComplete_ = 0;
    bool started_ = false;
    bool animationRunning_ = false;
    bool interactive_ = false;
    bool cancelled_ = false;
    bool ended_ = false;
};

} // namespace UIKit::detail
