/*
 * Drives one child controller at a time for the transition tests, standing in for a real
 * navigation or paging container. Because automatic forwarding is off, the four appearance
 * callbacks hand the container's own appearance to `current` in begin and end pairs. A switch goes
 * through `show`, called directly or from the pan handler, and `current` changes only once the
 * transition reports that it completed. `setInitial` starts no appearance transition itself, so it
 * belongs before the container appears.
 */
#pragma once

#include "Platform/UIKit/Controllers/Detail/ChildTransition.hpp"
#include "Platform/UIKit/Controllers/UIPercentDrivenInteractiveTransition.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/Gestures/UIPanGestureRecognizer.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <memory>

namespace ControllerTesting {

// A custom container showing one child at a time, the way a navigation or paging container
// does: it drives its children's appearance itself, switches with a child transition, and a
// horizontal pan over it drives an interactive switch to `pending` (finished past half way,
// cancelled before).
class SwitchingContainer : public UIKit::UIViewController {
public:
    bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }

    void viewDidLoad() override {
        UIViewController::viewDidLoad();
        auto pan = UIKit::make<UIKit::UIPanGestureRecognizer>();
        // `shared_from_this` needs the container to be owned by a `shared_ptr` already, so the
        // view must not be loaded from a constructor.
        pan->addTarget(std::static_pointer_cast<SwitchingContainer>(shared_from_this()), &SwitchingContainer::panned);
        view()->addGestureRecognizer(pan);
    }
    void viewWillAppear(bool animated) override {
        if (current) current->beginAppearanceTransition(true, animated);
    }
    void viewDidAppear(bool) override {
        if (current) current->endAppearanceTransition();
    }
    void viewWillDisappear(bool animated) override {
        if (current) current->beginAppearanceTransition(false, animated);
    }
    void viewDidDisappear(bool) override {
        if (current) current->endAppearanceTransition();
    }

    // The first child, without a transition.
    void setInitial(const std::shared_ptr<UIKit::UIViewController>& child) {
        addChild(child);
        view()->addSubview(child->view());
        child->didMove(std::static_pointer_cast<UIViewController>(shared_from_this()));
        current = child;
    }

    void show(const std::shared_ptr<UIKit::UIViewController>& child, bool animated,
              std::shared_ptr<UIKit::UIViewControllerInteractiveTransitioning> interaction = nullptr) {
        const auto self = std::static_pointer_cast<UIViewController>(shared_from_this());
        // `current` still names the old child while the transition runs, so a cancelled switch has
        // nothing to restore.
        const auto from = current;
        addChild(child);
        UIKit::detail::ChildTransition::Setup setup;
        setup.container = self;
        setup.from = from;
        setup.to = child;
        setup.containerView = view();
        setup.animated = animated;
        setup.interactionController = std::move(interaction);
        // Capturing `self` keeps the container alive for as long as the callback exists, which
        // also keeps `this` valid. A completed switch detaches the old child, if there was one,
        // and a cancelled one detaches the new child that `addChild` attached above.
        setup.didEnd = [this, self, from, child](bool completed) {
            if (completed) {
                if (from) {
                    from->willMove(nullptr);
                    from->removeFromParent();
                }
                child->didMove(self);
                current = child;
            } else {
                child->willMove(nullptr);
                child->removeFromParent();
            }
        };
        UIKit::detail::ChildTransition::run(std::move(setup));
    }

    std::shared_ptr<UIKit::UIViewController> current;
    // Used up by the pan that starts the switch, so each interactive switch needs it set again.
    std::shared_ptr<UIKit::UIViewController> pending;
    // Of the interactive transitions it starts.
    double completionSpeed = 1;

private:
    void panned(UIKit::UIGestureRecognizer& recognizer) {
        auto& pan = static_cast<UIKit::UIPanGestureRecognizer&>(recognizer);
        const double width = view()->bounds().size.width;
        // With a width of 375, a drag of 75 to the right gives 0.2, and a drag to the left gives a
        // negative value. A zero width gives 0 instead of a division by zero.
        const double fraction = width > 0 ? pan.translation(view()).x / width : 0;
        switch (pan.state()) {
        case UIKit::UIGestureRecognizerState::began:
            interaction_ = std::make_shared<UIKit::UIPercentDrivenInteractiveTransition>();
            interaction_->setCompletionSpeed(completionSpeed);
            if (pending) show(std::exchange(pending, nullptr), true, interaction_);
            break;
        case UIKit::UIGestureRecognizerState::changed:
            if (interaction_) interaction_->update(fraction);
            break;
        case UIKit::UIGestureRecognizerState::ended:
            // Exactly half way still cancels, since the comparison is strict.
            if (interaction_) fraction > 0.5 ? interaction_->finish() : interaction_->cancel();
            interaction_.reset();
            break;
        // A pan that stops in another way, such as being cancelled, takes the switch back however
        // far it got.
        default:
            if (interaction_) interaction_->cancel();
            interaction_.reset();
            break;
        }
    }

    std::shared_ptr<UIKit::UIPercentDrivenInteractiveTransition> interaction_;
};

} // namespace ControllerTesting
