/*
 * Presents a controller over another and dismisses a whole stack of them, keeping the appearance
 * callbacks in step with the animation. Both paths check for refusal before changing state, fill
 * in a transition setup, begin the appearance changes, start the transition and leave the rest to
 * its didEnd block. A PresentationRecord held by the presenter ties the two calls together: it
 * keeps the container, the presented controller and the place a covered presenter's view was taken
 * from. Its transitioning flag is set from start to end and makes overlapping requests fail.
 */
#include "Platform/UIKit/Controllers/Detail/BlockTransitionAnimator.hpp"
#include "Platform/UIKit/Controllers/Detail/ControllerTransition.hpp"
#include "Platform/UIKit/Controllers/Detail/PresentationRecord.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>
#include <utility>

namespace UIKit {

namespace detail {

// Presentation and dismissal, with the controllers' private state.
struct ViewControllerAccess {
    using Record = PresentationRecord;
    using Controller = std::shared_ptr<UIViewController>;

    // Automatic counts as a page sheet, which does not cover the presenter, so by default the
    // presenter's view stays in the window and gets no disappearance callbacks.
    static UIModalPresentationStyle resolved(UIModalPresentationStyle style) {
        return style == UIModalPresentationStyle::automatic ? UIModalPresentationStyle::pageSheet : style;
    }

    // Only these take the presenter's view out of the window (and give it its disappearance).
    static bool covers(UIModalPresentationStyle style) {
        return style == UIModalPresentationStyle::fullScreen || style == UIModalPresentationStyle::currentContext;
    }

    // Moves the frame down by its own height: a 400 by 800 frame at y 0 goes to y 800, just below
    // where it was.
    static CoreGraphics::CGRect offscreen(const CoreGraphics::CGRect& frame) {
        return {{frame.origin.x, frame.origin.y + frame.size.height}, frame.size};
    }

    // Every check comes before the first change, so a refused call leaves both controllers as they
    // were and drops the completion. A null controller is ignored without a message.
    static void present(UIViewController& self, const Controller& controller, bool animated,
                        UIViewController::Completion completion) {
        if (!controller) return;
        // The outermost ancestor presents, so a call on a child inside containers covers the whole
        // container, and the record is stored there and not on the child.
        const Controller presenter = self.outermostAncestor();
        if (controller == presenter || controller->presenting_.lock() || controller->parent()) {
            self.refuse("Application tried to present modally a view controller " + controller->debugName() +
                        " that is already presented or is a child of another view controller.");
            return;
        }
        // The record stays until a dismissal has ended, so this also refuses a new presentation
        // while the old one is still going away.
        if (const auto& current = presenter->presentation_) {
            self.refuse("Attempt to present " + controller->debugName() + " on " + presenter->debugName() +
                        " which is already presenting " + current->presented->debugName() + ".");
            return;
        }
        // Covers a presenter that is itself still being presented or dismissed; its own record is
        // empty then, so the flag is read from the record of the controller below it.
        if (const auto above = presenter->presenting_.lock();
            above && above->presentation_ && above->presentation_->transitioning) {
            self.refuse("Attempt to present " + controller->debugName() + " on " + presenter->debugName() +
                        " while a presentation or dismiss is in progress!");
            return;
        }
        const auto window = presenter->view_ ? presenter->view_->window() : nullptr;
        if (!window) {
            self.refuse("Attempt to present " + controller->debugName() + " on " + presenter->debugName() +
                        " whose view is not in the window hierarchy.");
            return;
        }

        auto record = std::make_shared<Record>();
        record->presented = controller;
        record->style = resolved(controller->modalPresentationStyle_);
        // Blocks dismissals and further presentations on top until the didEnd block clears it.
        record->transitioning = true;
        presenter->presentation_ = record;
        controller->presenting_ = presenter;
        controller->isBeingPresented_ = true;

        // Each presentation has its own container, added last to the window and so in front of the
        // earlier ones. Dismissal removes the container and the presented view goes with it.
        record->container = make<UIView>(window->bounds());
        record->container->setAutoresizingMask({UIViewAutoresizing::flexibleWidth(), UIViewAutoresizing::flexibleHeight()});
        window->addSubview(record->container);

        // May load the view now, so viewDidLoad() already sees the presenter and
        // isBeingPresented().
        const std::shared_ptr<UIView> toView = controller->view();
        const CoreGraphics::CGRect finalFrame = record->container->bounds();
        // Every transition style other than coverVertical is shown as a fade.
        const bool fades = controller->modalTransitionStyle_ != UIModalTransitionStyle::coverVertical;
        const bool coversPresenter = covers(record->style);
        // The starting position and alpha must take effect at once, even when the caller presents
        // from inside an animation block.
        UIView::performWithoutAnimation([&] {
            toView->setAutoresizingMask({UIViewAutoresizing::flexibleWidth(), UIViewAutoresizing::flexibleHeight()});
            toView->setFrame(animated && !fades ? offscreen(finalFrame) : finalFrame);
            if (animated && fades) toView->setAlpha(0);
        });

        ControllerTransition::Setup setup;
        setup.from = presenter;
        setup.to = controller;
        // Null tells the transition that the presenter's view stays where it is.
        setup.fromView = coversPresenter ? presenter->view_ : nullptr;
        setup.toView = toView;
        setup.containerView = record->container;
        setup.animated = animated;
        setup.presentationStyle = record->style;
        setup.toInitialFrame = animated && !fades ? offscreen(finalFrame) : finalFrame;
        setup.toFinalFrame = finalFrame;
        setup.participants = {presenter, controller};
        // The block sets just the end state; the start was set above.
        setup.animator = std::make_shared<BlockTransitionAnimator>(
            UIViewController::presentationTransitionDuration,
            [toView, finalFrame, fades](UIViewControllerContextTransitioning&) {
                if (fades) {
                    toView->setAlpha(1);
                } else {
                    toView->setFrame(finalFrame);
                }
            });
        setup.didEnd = [presenter, controller, record, coversPresenter, completion = std::move(completion)](bool) {
            // Cleared before the callbacks and the completion, so these may already dismiss this
            // controller or present on top of it.
            record->transitioning = false;
            if (coversPresenter) {
                if (const auto& presenterView = presenter->view_; presenterView && presenterView->superview()) {
                    const auto superview = presenterView->superview();
                    const auto& siblings = superview->subviews();
                    // Records where the view sat so that dismissal can put it back: for subviews
                    // A, V, B with V the presenter's view, the index is 1. It must be read before
                    // the view is removed.
                    record->presenterSuperview = superview;
                    record->presenterIndex = static_cast<size_t>(
                        std::find(siblings.begin(), siblings.end(), presenterView) - siblings.begin());
                    record->presenterViewRemoved = true;
                    // The presenter is still in its disappearing state, so this window move starts
                    // no callbacks of its own; the end below sends viewDidDisappear.
                    presenterView->removeFromSuperview();
                }
            }
            controller->endAppearanceTransition();
            if (coversPresenter) presenter->endAppearanceTransition();
            // Cleared after the end above, so isBeingPresented() is still true inside
            // viewDidAppear.
            controller->isBeingPresented_ = false;
            if (completion) completion();
        };
        // Made first, so that the appearance callbacks already see the coordinator.
        const auto transition = ControllerTransition::make(std::move(setup));
        if (coversPresenter) presenter->beginAppearanceTransition(false, animated);
        // Must come before the view is added. In the appearing state the controller does not
        // follow window moves; otherwise addSubview would send an unanimated viewWillAppear and
        // viewDidAppear before the animation had started.
        controller->beginAppearanceTransition(true, animated);
        record->container->addSubview(toView);
        // Lays out the content at its starting place, so that this layout is not left to happen
        // during the animation.
        record->container->layoutIfNeeded();
        transition->start();
    }

    // Removes what the context presents, or the context itself when it presents nothing. If A
    // presents B and B presents C, a call on A removes B and C, while a call on B or on C removes
    // C alone.
    static void dismiss(UIViewController& self, bool animated, UIViewController::Completion completion) {
        const Controller context = self.outermostAncestor();
        Controller presenter;
        if (context->presentation_) {
            presenter = context;
        } else if (auto presenting = context->presenting_.lock()) {
            presenter = presenting;
        } else {
            // Nothing presented: the completion still runs, as the platform's.
            if (completion) completion();
            return;
        }
        // The presentation and every one stacked on it, bottom first.
        std::vector<std::shared_ptr<Record>> chain;
        // Each presented controller may hold the next record, so for A, B, C dismissed from A the
        // chain is B's record, then C's. It has at least one entry, because the presenter chosen
        // above has a record.
        for (auto record = presenter->presentation_; record; record = record->presented->presentation_) {
            chain.push_back(record);
        }
        // One moving presentation anywhere in the stack refuses the whole dismissal, before any
        // flag is changed.
        if (std::any_of(chain.begin(), chain.end(), [](const auto& record) { return record->transitioning; })) {
            self.refuse("Attempt to dismiss from view controller " + presenter->debugName() +
                        " while a presentation or dismiss is in progress!");
            return;
        }

        const auto& bottom = chain.front();
        // The topmost view is the one animated; the containers below it stay in place until the
        // end block removes them all.
        const Controller top = chain.back()->presented;
        for (const auto& record : chain) {
            record->transitioning = true;
            record->presented->isBeingDismissed_ = true;
        }
        // Copied now because the record's flag is cleared before the transition starts, while the
        // end block still needs the answer.
        const bool presenterReturns = bottom->presenterViewRemoved;

        const std::shared_ptr<UIView> fromView = top->view_;
        const auto& topContainer = chain.back()->container;
        const bool fades = top->modalTransitionStyle_ != UIModalTransitionStyle::coverVertical;
        // The view may not be loaded; the frame is then zero and the animation block does nothing.
        const CoreGraphics::CGRect initialFrame = fromView ? fromView->frame() : CoreGraphics::CGRect::zero();

        ControllerTransition::Setup setup;
        setup.from = top;
        setup.to = presenter;
        setup.fromView = fromView;
        setup.toView = presenterReturns ? presenter->view_ : nullptr;
        setup.containerView = topContainer;
        setup.animated = animated;
        setup.presentationStyle = chain.back()->style;
        setup.fromInitialFrame = initialFrame;
        setup.fromFinalFrame = offscreen(initialFrame);
        setup.participants = {top, presenter};
        setup.animator = std::make_shared<BlockTransitionAnimator>(
            UIViewController::presentationTransitionDuration,
            [fromView, initialFrame, fades](UIViewControllerContextTransitioning&) {
                if (!fromView) return;
                if (fades) {
                    fromView->setAlpha(0);
                } else {
                    fromView->setFrame(offscreen(initialFrame));
                }
            });
        // The captured chain keeps the dismissed controllers alive through their last callbacks,
        // even after the presenter lets go of its record.
        setup.didEnd = [presenter, chain, presenterReturns, completion = std::move(completion)](bool) {
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                (*it)->container->removeFromSuperview();
            }
            // The links between presenter and presented are cut before any callback runs, so
            // viewDidDisappear no longer finds a presenter and the presenter is free to present
            // again.
            for (const auto& record : chain) {
                record->presented->presenting_.reset();
                record->transitioning = false;
            }
            presenter->presentation_.reset();
            // The ends run from the top down, in the same order as the begins.
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->presented->endAppearanceTransition();
            if (presenterReturns) presenter->endAppearanceTransition();
            // The flag is cleared after the ends, so isBeingDismissed() is still true inside
            // viewDidDisappear.
            for (const auto& record : chain) {
                record->presented->isBeingDismissed_ = false;
                // What a dismissed controller presented went with it.
                record->presented->presentation_.reset();
            }
            if (completion) completion();
        };
        // Made first, so that the appearance callbacks already see the coordinator.
        const auto transition = ControllerTransition::make(std::move(setup));
        top->beginAppearanceTransition(false, animated);
        // Takes the rest of the stack from the top down: with three records i is 1, then 0, and
        // with one record the loop does not run. A controller whose view a full-screen
        // presentation had removed has already disappeared, so its begin is ignored.
        for (size_t i = chain.size() - 1; i-- > 0;) chain[i]->presented->beginAppearanceTransition(false, animated);
        if (presenterReturns) {
            // Comes before the view goes back, so that its return to the window does not start a
            // second, unanimated appearance.
            presenter->beginAppearanceTransition(true, animated);
            // The old superview is held weakly; if it is gone, the view is not put back here.
            if (const auto superview = bottom->presenterSuperview.lock(); superview && presenter->view_) {
                const auto& presenterView = presenter->view_;
                // The superview may have changed size while the view was out of it, so the old
                // frame is not reused.
                presenterView->setFrame(superview->bounds());
                superview->insertSubview(presenterView, bottom->presenterIndex);
            }
            bottom->presenterViewRemoved = false;
        }
        transition->start();
    }
};

} // namespace detail

void UIViewController::present(const std::shared_ptr<UIViewController>& controller, bool animated, Completion completion) {
    detail::ViewControllerAccess::present(*this, controller, animated, std::move(completion));
}

void UIViewController::dismiss(bool animated, Completion completion) {
    detail::ViewControllerAccess::dismiss(*this, animated, std::move(completion));
}

std::shared_ptr<UIViewController> UIViewController::presentedViewController() const {
    // The cast is needed because outermostAncestor() is not const; it changes nothing. A child
    // therefore reports what its outermost container presents, and goes on doing so during a
    // dismissal until the end block clears the record.
    const auto context = const_cast<UIViewController*>(this)->outermostAncestor();
    return context->presentation_ ? context->presentation_->presented : nullptr;
}

std::shared_ptr<UIViewController> UIViewController::presentingViewController() const {
    const auto context = const_cast<UIViewController*>(this)->outermostAncestor();
    // Gives the presenting context, which may be an ancestor of the controller that present() was
    // called on.
    return context->presenting_.lock();
}

} // namespace UIKit
