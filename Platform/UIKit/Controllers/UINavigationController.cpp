/*
 * Keeps a stack of child controllers and shows the last one in a content view, with a navigation
 * bar above and a toolbar below. Pushes, pops and list replacements check their arguments, build
 * the new stack and hand it to apply, which updates containment and bar items and then either
 * settles at once or runs a transition. viewControllers_ is the stack as requested, while shown_
 * is the controller whose view is in place, so the two can disagree until a transition ends. A
 * further stack change is refused while one runs. The pop gesture goes through apply too, with an
 * interaction that follows the finger.
 */
#include "Platform/UIKit/Controllers/UINavigationController.hpp"

#include "Platform/UIKit/Bars/UINavigationBar.hpp"
#include "Platform/UIKit/Bars/UIToolbar.hpp"
#include "Platform/UIKit/Controllers/Detail/BlockTransitionAnimator.hpp"
#include "Platform/UIKit/Controllers/Detail/ChildTransition.hpp"
#include "Platform/UIKit/Controllers/Detail/ControllerTransition.hpp"
#include "Platform/UIKit/Controllers/Detail/NavigationParts.hpp"
#include "Platform/UIKit/Controllers/UIPercentDrivenInteractiveTransition.hpp"
#include "Platform/UIKit/Controllers/UITabBarController.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerContextTransitioning.hpp"
#include "Platform/UIKit/Geometry/UIScreen.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>
#include <utility>

namespace UIKit {

namespace {

using Controllers = std::vector<std::shared_ptr<UIViewController>>;

bool contains(const Controllers& controllers, const std::shared_ptr<UIViewController>& controller) {
    return std::find(controllers.begin(), controllers.end(), controller) != controllers.end();
}

// Keeps the order of the first list. apply uses it both ways: going from [A, B, C] to [A, D] gives
// removed [B, C] and added [D].
Controllers without(const Controllers& controllers, const Controllers& removed) {
    Controllers left;
    for (const auto& controller : controllers) {
        if (!contains(removed, controller)) left.push_back(controller);
    }
    return left;
}

CoreGraphics::CGRect shifted(CoreGraphics::CGRect frame, CoreGraphics::CGFloat dx) {
    frame.origin.x += dx;
    return frame;
}

// The platform's slide: a push brings the new screen in from the trailing edge over the old one,
// which moves a third of the way out; a pop runs it backwards.
std::shared_ptr<UIViewControllerAnimatedTransitioning> slideAnimator(UINavigationControllerOperation operation,
                                                                     bool rightToLeft) {
    // The sign mirrors the motion for right to left. With a width of 390, a push starts the new
    // view 390 to the right and ends the old one 130 to the left; a pop starts the uncovered view
    // 130 to the left and sends the old one 390 to the right.
    const CoreGraphics::CGFloat sign = rightToLeft ? -1 : 1;
    const bool push = operation != UINavigationControllerOperation::pop;
    struct Views {
        std::shared_ptr<UIView> from, to;
        CoreGraphics::CGRect fromStart, toEnd;
        CoreGraphics::CGFloat width;
    };
    const auto views = [](UIViewControllerContextTransitioning& context) {
        Views found{context.view(UITransitionContextViewKey::from), context.view(UITransitionContextViewKey::to), {}, {}, 0};
        found.fromStart = context.initialFrame(context.viewController(UITransitionContextViewControllerKey::from));
        found.toEnd = context.finalFrame(context.viewController(UITransitionContextViewControllerKey::to));
        const auto container = context.containerView();
        found.width = container ? container->bounds().size.width : 0;
        return found;
    };
    auto prepare = [=](UIViewControllerContextTransitioning& context) {
        const Views v = views(context);
        if (v.to) v.to->setFrame(shifted(v.toEnd, sign * (push ? v.width : -v.width / 3)));
    };
    auto animations = [=](UIViewControllerContextTransitioning& context) {
        const Views v = views(context);
        const bool cancelled = context.transitionWasCancelled();
        if (push) {
            if (v.to && !cancelled) v.to->setFrame(v.toEnd);
            if (v.from) v.from->setFrame(cancelled ? v.fromStart : shifted(v.fromStart, -sign * v.width / 3));
        } else {
            if (v.from) v.from->setFrame(cancelled ? v.fromStart : shifted(v.fromStart, sign * v.width));
            if (v.to && !cancelled) v.to->setFrame(v.toEnd);
        }
    };
    return std::make_shared<detail::BlockTransitionAnimator>(UINavigationController::transitionDuration,
                                                             std::move(animations), std::move(prepare));
}

} // namespace

UINavigationController::UINavigationController() = default;

// The root waits in pendingRoot_, because putting it on the stack calls shared_from_this, which
// needs an owning shared_ptr that does not exist during construction.
UINavigationController::UINavigationController(std::shared_ptr<UIViewController> rootViewController)
    : pendingRoot_(std::move(rootViewController)) {}

UINavigationController::UINavigationController(NavigationBarClass navigationBarClass, ToolbarClass toolbarClass,
                                               std::shared_ptr<UIViewController> rootViewController)
    : pendingRoot_(std::move(rootViewController)),
      navigationBarClass_(std::move(navigationBarClass)),
      toolbarClass_(std::move(toolbarClass)) {}

UINavigationController::~UINavigationController() = default;

// Must run once a shared_ptr owns the controller. The bars, link and gesture are made before the
// root goes on, since apply hands items to navigationBar_ straight away.
void UINavigationController::setUp() {
    UIViewController::setUp();
    const auto self = std::static_pointer_cast<UINavigationController>(shared_from_this());
    navigationBar_ = navigationBarClass_ ? navigationBarClass_() : nullptr;
    if (!navigationBar_) navigationBar_ = make<UINavigationBar>();
    toolbar_ = toolbarClass_ ? toolbarClass_() : nullptr;
    if (!toolbar_) toolbar_ = make<UIToolbar>();
    toolbar_->setHidden(true);
    link_ = std::make_shared<detail::NavigationLink>(self);
    navigationBar_->setDelegate(link_);
    popGesture_ = make<detail::NavigationPopGesture>();
    popGesture_->setDelegate(link_);
    popGesture_->addTarget(self, [](UINavigationController& controller, UIGestureRecognizer& gesture) {
        controller.popGestureChanged(static_cast<UIScreenEdgePanGestureRecognizer&>(gesture));
    });
    if (auto root = std::exchange(pendingRoot_, nullptr)) setViewControllers({std::move(root)}, false);
}

std::shared_ptr<UINavigationController> UINavigationController::asNavigationController() {
    return std::static_pointer_cast<UINavigationController>(shared_from_this());
}

// MARK: The stack

std::shared_ptr<UIViewController> UINavigationController::topViewController() const {
    return viewControllers_.empty() ? nullptr : viewControllers_.back();
}

std::shared_ptr<UIViewController> UINavigationController::visibleViewController() const {
    if (auto presented = presentedViewController()) return presented;
    return topViewController();
}

std::shared_ptr<UIGestureRecognizer> UINavigationController::interactivePopGestureRecognizer() const { return popGesture_; }

bool UINavigationController::isTransitioning() const {
    const auto running = navigationTransition_.lock();
    return running && !running->hasEnded();
}

// Returns true when the change was refused, so callers leave at once. A second change would build
// on a stack that a cancelled transition may still put back.
bool UINavigationController::refuseWhileTransitioning(const char* what) const {
    if (!isTransitioning()) return false;
    refuse(std::string(what) + " refused on " + debugName() + ": a navigation transition is in progress");
    return true;
}

// The whole list is checked before anything changes, so a refused call leaves the stack as it was.
// An empty list passes. The operation is none here, which lets apply work out whether the change
// looks like a push or a pop.
void UINavigationController::setViewControllers(Controllers controllers, bool animated) {
    if (refuseWhileTransitioning("setViewControllers")) return;
    for (size_t index = 0; index < controllers.size(); ++index) {
        const auto& controller = controllers[index];
        if (!controller) {
            refuse("setViewControllers refused on " + debugName() + ": the list holds no controller at " +
                   std::to_string(index));
            return;
        }
        if (std::find(controllers.begin(), controllers.begin() + static_cast<ptrdiff_t>(index), controller) !=
            controllers.begin() + static_cast<ptrdiff_t>(index)) {
            refuse("setViewControllers refused on " + debugName() + ": a controller appears twice in the list");
            return;
        }
        if (dynamic_cast<UINavigationController*>(controller.get()) || controller.get() == this) {
            refuse("setViewControllers refused on " + debugName() + ": a navigation controller cannot be on a stack");
            return;
        }
    }
    apply(std::move(controllers), animated, UINavigationControllerOperation::none);
}

void UINavigationController::pushViewController(const std::shared_ptr<UIViewController>& controller, bool animated) {
    if (!controller) {
        refuse("pushViewController refused on " + debugName() + ": no controller");
        return;
    }
    if (refuseWhileTransitioning("pushViewController")) return;
    if (contains(viewControllers_, controller)) {
        refuse("pushViewController refused on " + debugName() +
               ": pushing a controller that is already on the stack is not supported");
        return;
    }
    if (dynamic_cast<UINavigationController*>(controller.get()) || controller.get() == this) {
        refuse("pushViewController refused on " + debugName() + ": pushing a navigation controller is not supported");
        return;
    }
    // A controller whose container has no navigation controller gets past this check; apply then
    // takes it out of that container.
    if (controller->navigationController()) {
        refuse("pushViewController refused on " + debugName() +
               ": the controller is on the stack of another navigation controller");
        return;
    }
    if (controller->presentingViewController()) {
        refuse("pushViewController refused on " + debugName() + ": the controller is presented");
        return;
    }
    Controllers stack = viewControllers_;
    stack.push_back(controller);
    apply(std::move(stack), animated, UINavigationControllerOperation::push);
}

// Returns the controller leaving the stack, or null when refused. An animated pop may still be
// running when this returns, and cancelling it puts the controller back on the stack.
std::shared_ptr<UIViewController> UINavigationController::popViewController(bool animated) {
    if (refuseWhileTransitioning("popViewController")) return nullptr;
    if (viewControllers_.size() < 2) {
        refuse("popViewController refused on " + debugName() + ": the root controller cannot be popped");
        return nullptr;
    }
    const auto popped = viewControllers_.back();
    Controllers stack(viewControllers_.begin(), viewControllers_.end() - 1);
    if (!apply(std::move(stack), animated, UINavigationControllerOperation::pop)) return nullptr;
    return popped;
}

Controllers UINavigationController::popToRootViewController(bool animated) {
    if (viewControllers_.size() < 2) return {};
    return popToViewController(viewControllers_.front(), animated);
}

Controllers UINavigationController::popToViewController(const std::shared_ptr<UIViewController>& controller, bool animated) {
    if (refuseWhileTransitioning("popToViewController")) return {};
    const auto found = std::find(viewControllers_.begin(), viewControllers_.end(), controller);
    if (!controller || found == viewControllers_.end()) {
        refuse("popToViewController refused on " + debugName() + ": the controller is not on the stack");
        return {};
    }
    // Copied before apply replaces viewControllers_, since found points into it. On [A, B, C] with
    // B as the target, popped is [C] and the new stack [A, B]; with C as the target popped is
    // empty and nothing happens.
    Controllers popped(found + 1, viewControllers_.end());
    if (popped.empty()) return {};
    Controllers stack(viewControllers_.begin(), found + 1);
    if (!apply(std::move(stack), animated, UINavigationControllerOperation::pop)) return {};
    return popped;
}

bool UINavigationController::isOnScreen() const {
    const auto view = viewIfLoaded();
    return view && view->window();
}

// Stack changes come here after their caller has checked the new list. The children are told,
// viewControllers_ is swapped, and then the change either finishes on the spot or gets a
// transition whose callbacks finish or undo it. gestureInteraction is passed by the pop gesture.
bool UINavigationController::apply(Controllers controllers, bool animated, UINavigationControllerOperation operation,
                                   std::shared_ptr<UIPercentDrivenInteractiveTransition> gestureInteraction) {
    const auto self = std::static_pointer_cast<UINavigationController>(shared_from_this());
    const Controllers old = viewControllers_;
    const Controllers removed = without(old, controllers);
    const Controllers added = without(controllers, old);

    for (const auto& controller : added) {
        // A controller in another container leaves it first.
        if (const auto parent = controller->parent(); parent && parent != self) {
            controller->willMove(nullptr);
            if (const auto view = controller->viewIfLoaded(); view && view->superview()) view->removeFromSuperview();
            controller->removeFromParent();
        }
        addChild(controller);
    }
    // Announces the departure; settle completes it with removeFromParent, and a cancelled
    // transition takes it back with didMove.
    for (const auto& controller : removed) controller->willMove(nullptr);
    viewControllers_ = std::move(controllers);
    const std::shared_ptr<UIViewController> to = topViewController();
    const std::shared_ptr<UIViewController> from = shown_;
    const bool onScreen = isOnScreen();
    animated = animated && onScreen;
    updateBarItems(animated);

    const auto settle = [self, removed, added] {
        for (const auto& controller : removed) controller->removeFromParent();
        for (const auto& controller : added) controller->didMove(self);
    };
    // No transition is needed before the view is loaded, when the top stays the same (from [A, B,
    // C] to [A, C] with C on show), or when nothing has been shown yet and the controller is off
    // screen.
    if (!isViewLoaded() || to == from || (!from && !onScreen)) {
        // Nothing on screen changes: the new top shows when the controller appears.
        if (isViewLoaded() && !onScreen) installTop();
        settle();
        updateTabBarVisibility(false);
        return true;
    }

    if (operation == UINavigationControllerOperation::none) {
        // A plain list change counts as a pop only if the shown controller has left the stack and
        // the new top was already on it: [A, B, C] to [A, B] is a pop, [A, B] to [A, C] a push.
        operation = from && !contains(viewControllers_, from) && contains(old, to) ? UINavigationControllerOperation::pop
                                                                                  : UINavigationControllerOperation::push;
    }
    const auto delegate = this->delegate();
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interaction;
    // The delegate is asked only for an animated change. Its interaction controller is sought only
    // when it supplied an animator, and the gesture's interaction goes only to the built-in slide.
    if (animated && delegate) animator = delegate->navigationControllerAnimationControllerFor(*this, operation, from, to);
    if (animator) {
        interaction = delegate->navigationControllerInteractionControllerFor(*this, animator);
    } else {
        const bool rightToLeft =
            viewIfLoaded()->effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
        animator = slideAnimator(operation, rightToLeft);
        interaction = std::move(gestureInteraction);
    }

    const std::weak_ptr<UINavigationController> weakSelf = self;
    detail::ChildTransition::Setup setup;
    setup.container = self;
    setup.from = from;
    setup.to = to;
    setup.containerView = contentView_;
    setup.animated = animated;
    setup.animator = std::move(animator);
    setup.duration = transitionDuration;
    setup.interactionController = std::move(interaction);
    setup.toFinalFrame = contentFrame();
    // A popped screen slides away over the one it uncovers, so the new view goes underneath.
    setup.toViewBehind = operation == UINavigationControllerOperation::pop;
    // Records the announcement as well as making it, so that viewWillAppear does not announce the
    // same controller again. Off screen nothing is announced here, which leaves it to
    // viewWillAppear.
    setup.willBegin = [weakSelf, to, animated, onScreen] {
        const auto controller = weakSelf.lock();
        if (!controller || !onScreen) return;
        controller->announced_ = to;
        if (const auto told = controller->delegate(); told && to) {
            told->navigationControllerWillShow(*controller, *to, animated);
        }
    };
    // Cancelled: the stack is what it was before the coordinator's completions run, as the
    // platform has it, so they see the screen that stays.
    setup.willEnd = [weakSelf, old, from](bool completed) {
        // The bar items and announced_ go back along with the stack. shown_ needs no restoring,
        // because didEnd moves it on only when the transition completes.
        const auto controller = weakSelf.lock();
        if (!controller || completed) return;
        controller->viewControllers_ = old;
        controller->updateBarItems(false);
        controller->announced_ = from;
    };
    // On completion shown_ moves to the new top before settle tells the children, and the delegate
    // hears last, when containment is final.
    setup.didEnd = [weakSelf, removed, added, to, animated, onScreen, settle](bool completed) {
        const auto controller = weakSelf.lock();
        if (!controller) return;
        if (completed) {
            controller->shown_ = to;
            settle();
            if (onScreen) {
                if (const auto told = controller->delegate(); told && to) {
                    told->navigationControllerDidShow(*controller, *to, animated);
                }
            }
            return;
        }
        // Cancelled: the controllers that were leaving stay.
        for (const auto& leaving : removed) leaving->didMove(controller);
        // The arriving controllers became children before the transition, so they are taken out
        // again: if B was pushed on [A], cancelling leaves B without a parent.
        for (const auto& arriving : added) {
            arriving->willMove(nullptr);
            arriving->removeFromParent();
        }
        // The tab bar was set for the new top before the transition began, so it is worked out
        // again for the stack put back.
        controller->updateTabBarVisibility(false);
    };
    updateTabBarVisibility(animated);
    const auto running = detail::ChildTransition::run(std::move(setup));
    // A transition can already be over here, as one without animation may be; only one still
    // running has to block further changes.
    if (!running->hasEnded()) navigationTransition_ = running;
    return true;
}

// Puts the top controller's view in place without a transition, for a controller that is off
// screen or about to appear. Does nothing when the top is already the shown one, so repeated calls
// do no harm.
void UINavigationController::installTop() {
    const auto top = topViewController();
    if (!isViewLoaded() || top == shown_) return;
    if (shown_) {
        if (const auto view = shown_->viewIfLoaded(); view && view->superview() == contentView_) view->removeFromSuperview();
    }
    shown_ = top;
    if (!top) return;
    const auto& view = top->view();
    view->setFrame(contentFrame());
    contentView_->addSubview(view);
}

void UINavigationController::updateBarItems(bool animated) {
    std::vector<std::shared_ptr<UINavigationItem>> items;
    items.reserve(viewControllers_.size());
    for (const auto& controller : viewControllers_) items.push_back(controller->navigationItem());
    navigationBar_->setItems(std::move(items), animated);
}

void UINavigationController::updateTabBarVisibility(bool animated) {
    if (const auto tabs = tabBarController()) tabs->updateTabBarVisibility(animated);
}

// MARK: Bars

void UINavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    setBarHidden(*navigationBar_, navigationBarHidden_, hidden, animated);
}

void UINavigationController::setToolbarHidden(bool hidden, bool animated) {
    setBarHidden(*toolbar_, toolbarHidden_, hidden, animated);
}

// flag is navigationBarHidden_ or toolbarHidden_ itself, and is written before the layout because
// contentFrame reads it. The bar's hidden state changes at once; only the resulting layout is
// animated, and only on screen.
void UINavigationController::setBarHidden(UIView& bar, bool& flag, bool hidden, bool animated) {
    if (hidden == flag) return;
    flag = hidden;
    bar.setHidden(hidden);
    if (!isViewLoaded()) return;
    if (animated && isOnScreen()) {
        UIView::animate(hideShowBarDuration, [this] { layoutBars(); });
    } else {
        layoutBars();
    }
}

// The area left for the shown view. With bounds of 390 by 844, insets of 47 on top and 34 below,
// and both bars 44 high, it starts at 47 + 44 = 91 and ends at 844 - 78 = 766, so it is 675 high.
// A hidden bar gives up its inset too: without the navigation bar the area starts at 0.
CoreGraphics::CGRect UINavigationController::contentFrame() const {
    const auto view = viewIfLoaded();
    if (!view) return CoreGraphics::CGRect::zero();
    const CoreGraphics::CGRect bounds = view->bounds();
    const UIEdgeInsets insets = view->safeAreaInsets();
    CoreGraphics::CGFloat top = 0;
    CoreGraphics::CGFloat bottom = bounds.size.height;
    if (!navigationBarHidden_) top = insets.top + navigationBar_->barHeight();
    if (!toolbarHidden_) bottom -= insets.bottom + UIToolbar::barHeight;
    return {0, top, bounds.size.width, std::max<CoreGraphics::CGFloat>(0, bottom - top)};
}

// Called from the container view's layoutSubviews, and directly when a bar is hidden or shown. The
// bars get frames even while hidden, so they are in place when they come back.
void UINavigationController::layoutBars() {
    const auto view = viewIfLoaded();
    if (!view || !contentView_) return;
    const CoreGraphics::CGRect bounds = view->bounds();
    const UIEdgeInsets insets = view->safeAreaInsets();
    contentView_->setFrame(bounds);
    navigationBar_->setFrame({0, insets.top, bounds.size.width, navigationBar_->barHeight()});
    const CoreGraphics::CGFloat toolbarHeight = UIToolbar::barHeight + insets.bottom;
    toolbar_->setFrame({0, bounds.size.height - toolbarHeight, bounds.size.width, toolbarHeight});
    // A running transition owns the frames of the views it moves.
    if (isTransitioning()) return;
    if (shown_) {
        // A view that now sits outside contentView_ is left alone, as its frame belongs to another
        // parent.
        if (const auto shownView = shown_->viewIfLoaded(); shownView && shownView->superview() == contentView_) {
            shownView->setFrame(contentFrame());
        }
    }
}

// MARK: The pop gesture

bool UINavigationController::popGestureMayBegin() const {
    // Asked by the container view and the link, and again in popGestureChanged. At least two
    // controllers are required, so the root stays and the stack without its last entry is never
    // empty.
    return viewControllers_.size() >= 2 && isOnScreen() && !isTransitioning();
}

void UINavigationController::popGestureChanged(UIScreenEdgePanGestureRecognizer& gesture) {
    const auto view = viewIfLoaded();
    if (!view) return;
    const bool rightToLeft = view->effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
    const CoreGraphics::CGFloat sign = rightToLeft ? -1 : 1;
    const CoreGraphics::CGFloat width = view->bounds().size.width;
    // How far the pop has gone, from 0 to 1. A drag of 117 across a width of 390 gives 0.3; right
    // to left, a translation of -117 gives the same. Dragging the wrong way stays at 0, and an
    // empty view gives 0 instead of a division by zero.
    const double fraction = width > 0 ? std::clamp<double>(sign * gesture.translation(view).x / width, 0, 1) : 0;
    switch (gesture.state()) {
    case UIGestureRecognizerState::began: {
        if (!popGestureMayBegin()) return;
        popInteraction_ = std::make_shared<UIPercentDrivenInteractiveTransition>();
        Controllers stack(viewControllers_.begin(), viewControllers_.end() - 1);
        apply(std::move(stack), true, UINavigationControllerOperation::pop, popInteraction_);
        // The finger has already moved by the time the pan is recognised.
        popInteraction_->update(fraction);
        break;
    }
    case UIGestureRecognizerState::changed:
        if (popInteraction_) popInteraction_->update(fraction);
        break;
    case UIGestureRecognizerState::ended: {
        const auto interaction = std::exchange(popInteraction_, nullptr);
        if (!interaction) break;
        const double velocity = sign * gesture.velocity(view).x;
        // Distance or speed alone is enough to finish the pop. The velocity is mirrored like the
        // translation, so a flick back towards the leading edge counts as negative.
        if (fraction > interactivePopFinishFraction || velocity > interactivePopFinishVelocity) {
            interaction->finish();
        } else {
            interaction->cancel();
        }
        break;
    }
    default:
        // A gesture that is cancelled midway cancels the pop as well; with no interaction under
        // way nothing happens.
        if (const auto interaction = std::exchange(popInteraction_, nullptr)) interaction->cancel();
        break;
    }
}

// MARK: UIViewController

void UINavigationController::loadView() {
    const auto self = std::static_pointer_cast<UINavigationController>(shared_from_this());
    auto view = make<detail::NavigationContainerView>(UIScreen::main().bounds(), self);
    contentView_ = make<UIView>(view->bounds());
    // Later subviews lie in front, so the bars cover the content, and the navigation bar comes
    // last.
    view->addSubview(contentView_);
    view->addSubview(toolbar_);
    view->addSubview(navigationBar_);
    view->addGestureRecognizer(popGesture_);
    setView(std::move(view));
}

void UINavigationController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    installTop();
    const auto top = topViewController();
    // announced_ already equals the top when the controller reappears unchanged, so the delegate
    // is not told again. Otherwise announcePending_ makes viewDidAppear send the matching didShow.
    if (top && announced_.lock() != top) {
        announced_ = top;
        announcePending_ = true;
        if (const auto delegate = this->delegate()) delegate->navigationControllerWillShow(*this, *top, animated);
    }
    if (shown_) shown_->beginAppearanceTransition(true, animated);
}

void UINavigationController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    if (shown_) shown_->endAppearanceTransition();
    // The flag is cleared whether or not the call goes out, so one announcement gives at most one
    // didShow here. If the top is no longer the announced controller, none is sent.
    if (std::exchange(announcePending_, false)) {
        if (const auto top = topViewController(); top && announced_.lock() == top) {
            if (const auto delegate = this->delegate()) delegate->navigationControllerDidShow(*this, *top, animated);
        }
    }
}

// Passed to shown_, whose view is in place, because the top of the stack can already be another
// controller during a transition. viewDidDisappear closes what is begun here with
// endAppearanceTransition.
void UINavigationController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    if (shown_) shown_->beginAppearanceTransition(false, animated);
}

void UINavigationController::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    if (shown_) shown_->endAppearanceTransition();
}

} // namespace UIKit
