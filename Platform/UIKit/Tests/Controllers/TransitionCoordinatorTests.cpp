/*
 * Checks the coordinator that controllers expose during presentations, interactive switches and
 * window size changes. A test meets the coordinator inside a callback, adds blocks that write to
 * the log, and then moves time on with `pass` to see when they run. Those callbacks fire inside
 * the call that starts the transition, so they must be set before it. The interactive test gets
 * its transition from a pan over SwitchingContainer, not from a presentation.
 */
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/Tests/Controllers/Support/ControllerTest.hpp"
#include "Platform/UIKit/Tests/Controllers/Support/SwitchingContainer.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ControllerTesting::ControllerTest;
using ControllerTesting::Log;
using ControllerTesting::SwitchingContainer;
using CoreGraphics::CGRect;
using UIKit::make;
using UIKit::UITransitionContextViewControllerKey;
using UIKit::UIView;
using UIKit::UIViewControllerTransitionCoordinatorContext;

using Context = const UIViewControllerTransitionCoordinatorContext&;

class TransitionCoordinatorTests : public ControllerTest {
protected:
    // Changing a view's property inside an animation leaves an animation under that property's key
    // on its layer: "opacity" for alpha, "bounds" for a size change. Finding the key shows that
    // the change is animated and not just applied.
    static bool animates(const UIView& view, const std::string& key) {
        const auto keys = view.layer().animationKeys();
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
};

TEST_F(TransitionCoordinatorTests, AlongsideAnimationsRunInTheAnimationAndCompletionsWhenItsDurationHasPassed) {
    auto a = controller("A");
    auto window = show(a);
    auto b = controller("B");
    auto badge = make<UIView>(CGRect{0, 0, 10, 10});
    // The badge sits in the window, outside both controllers' views, so its animation can only
    // come from the alongside block.
    window->addSubview(badge);

    b->onWillAppear = [&] {
        const auto coordinator = b->transitionCoordinator();
        // Inside a lambda a failed ASSERT leaves only the lambda, and the test goes on after it.
        ASSERT_NE(coordinator, nullptr);
        EXPECT_EQ(a->transitionCoordinator(), coordinator) << "the presenter takes part";
        EXPECT_TRUE(coordinator->isAnimated());
        EXPECT_FALSE(coordinator->isInteractive());
        EXPECT_DOUBLE_EQ(coordinator->transitionDuration(), UIKit::UIViewController::presentationTransitionDuration);
        EXPECT_EQ(coordinator->viewController(UITransitionContextViewControllerKey::from), a);
        EXPECT_EQ(coordinator->viewController(UITransitionContextViewControllerKey::to), b);
        coordinator->animate(
            [&](Context) {
                log->push_back("alongside");
                badge->setAlpha(0.5);
            },
            [&](Context context) { log->push_back(std::string("completion cancelled=") + (context.isCancelled() ? "1" : "0")); });
        // Adds a completion without an alongside block. It is logged after the first one below, so
        // completions run in the order they were added.
        coordinator->animateAlongsideTransition(badge, nullptr, [&](Context) { log->push_back("second completion"); });
    };
    a->present(b, true, note("presented"));
    EXPECT_EQ(*log, (Log{"B.didLoad", "B.willAppear(animated)", "alongside"}));
    EXPECT_TRUE(animates(*badge, "opacity")) << "inside the transition's animation";

    log->clear();
    // Stops 0.01 short of the end; the later `pass(0.01)` completes the duration. Between them the
    // two steps show that the completions come neither early nor late.
    pass(UIKit::UIViewController::presentationTransitionDuration - 0.01);
    EXPECT_TRUE(log->empty());
    ASSERT_NE(b->transitionCoordinator(), nullptr);

    // Given while the animation runs: the alongside block runs at once.
    b->transitionCoordinator()->animate([&](Context) { log->push_back("late alongside"); }, nullptr);
    EXPECT_EQ(*log, (Log{"late alongside"}));
    log->clear();
    pass(0.01);
    // The coordinator's completions run before `viewDidAppear`, and the completion given to
    // `present` comes last.
    EXPECT_EQ(*log, (Log{"completion cancelled=0", "second completion", "B.didAppear(animated)", "presented"}));
    EXPECT_EQ(b->transitionCoordinator(), nullptr);
    EXPECT_EQ(a->transitionCoordinator(), nullptr);
}

TEST_F(TransitionCoordinatorTests, WithoutAnimationEverythingRunsInTheCall) {
    auto a = controller("A");
    const auto window = show(a);
    auto b = controller("B");
    auto badge = make<UIView>(CGRect{0, 0, 10, 10});
    a->view()->addSubview(badge);
    b->onWillAppear = [&] {
        const auto coordinator = b->transitionCoordinator();
        ASSERT_NE(coordinator, nullptr);
        EXPECT_FALSE(coordinator->isAnimated());
        coordinator->animate([&](Context) { badge->setAlpha(0.5); log->push_back("alongside"); },
                             [&](Context) { log->push_back("completion"); });
    };
    a->present(b, false, note("presented"));
    // Same order as the animated case, but without any `pass`: the whole sequence has finished
    // when `present` returns.
    EXPECT_EQ(*log, (Log{"B.didLoad", "B.willAppear", "alongside", "completion", "B.didAppear", "presented"}));
    EXPECT_FALSE(animates(*badge, "opacity"));
    EXPECT_EQ(b->transitionCoordinator(), nullptr);
}

TEST_F(TransitionCoordinatorTests, AnInteractiveTransitionReportsItsProgressAndEndsCancelledInTheCompletions) {
    auto container = make<SwitchingContainer>();
    auto a = controller("A");
    auto b = controller("B");
    container->loadViewIfNeeded();
    // Comes before `show`, so A is already `current` when the container passes on its own
    // appearance.
    container->setInitial(a);
    auto window = show(container);

    // Held by the test because the controllers give up their coordinator at the end, while the
    // checks below still read its state after that.
    std::shared_ptr<UIKit::UIViewControllerTransitionCoordinator> coordinator;
    b->onWillAppear = [&] {
        coordinator = b->transitionCoordinator();
        ASSERT_NE(coordinator, nullptr);
        EXPECT_EQ(container->transitionCoordinator(), coordinator);
        EXPECT_EQ(a->transitionCoordinator(), coordinator);
        coordinator->animate([&](Context context) { log->push_back(std::string("alongside interactive=") +
                                                                   (context.isInteractive() ? "1" : "0")); },
                             [&](Context context) {
                                 log->push_back(std::string("completion cancelled=") + (context.isCancelled() ? "1" : "0") +
                                                " interactive=" + (context.isInteractive() ? "1" : "0"));
                             });
    };
    // The pan handler takes both values when the pan begins, so they have to be set before the
    // first touch.
    container->pending = b;
    container->completionSpeed = 2;
    // One move makes the pan begin, which starts the switch, and only a later change reports
    // progress, so two moves are needed. From x 10 to 85 the finger travels 75 of the container's
    // 375 points, a progress of 0.2.
    UIKit::Testing::touchDown(*window, {10, 300});
    UIKit::Testing::touchMove(*window, {40, 300});
    UIKit::Testing::touchMove(*window, {85, 300});
    ASSERT_NE(coordinator, nullptr);
    EXPECT_TRUE(coordinator->isInteractive());
    EXPECT_TRUE(coordinator->initiallyInteractive());
    EXPECT_NEAR(coordinator->percentComplete(), 75.0 / 375.0, 1e-9);
    EXPECT_EQ(*log, (Log{"B.didLoad", "A.willDisappear(animated)", "B.willAppear(animated)",
                         "alongside interactive=1"}))
        << "the animation runs from the start, held where the finger is";

    // Time passing while the finger is down ends nothing.
    pass(1);
    EXPECT_FALSE(coordinator->isCancelled());
    log->clear();
    // 0.2 is not past half way, so lifting the finger cancels the switch.
    UIKit::Testing::touchUp(*window, {85, 300});
    EXPECT_TRUE(coordinator->isCancelled());
    EXPECT_FALSE(coordinator->isInteractive());
    // Back from a fifth of the way, twice as fast as it came.
    const double back = 75.0 / 375.0 * 0.35 / 2;
    pass(back - 0.001);
    EXPECT_TRUE(log->empty()) << "it runs back from there";
    pass(0.001);
    // B was told it would appear, so it gets a full disappearance before A appears again. The
    // coordinator's completion runs ahead of all four calls.
    EXPECT_EQ(*log, (Log{"completion cancelled=1 interactive=0", "B.willDisappear(animated)",
                         "B.didDisappear(animated)", "A.willAppear(animated)", "A.didAppear(animated)"}));
    // Once the transition has ended, the coordinator turns new blocks down by returning false.
    EXPECT_FALSE(coordinator->animate(nullptr, [&](Context) { log->push_back("too late"); }));
}

TEST_F(TransitionCoordinatorTests, AWindowSizeChangeGoesDownTheVisibleHierarchyWithACoordinatorThenLaysOut) {
    auto root = controller("root");
    auto shownChild = controller("shownChild");
    auto hiddenChild = controller("hiddenChild");
    auto presented = controller("presented");
    root->addChild(shownChild);
    root->view()->addSubview(shownChild->view());
    shownChild->didMove(root);
    root->addChild(hiddenChild);
    // Its view is loaded but never added to the hierarchy, so its absence from the log below is
    // due to not being visible, not to being unloaded.
    hiddenChild->loadViewIfNeeded();
    auto window = show(root);
    root->present(presented, false);
    log->clear();
    root->logsLayout = true;

    CoreGraphics::CGSize sizeInCallback{};
    CoreGraphics::CGSize sizeAlongside{};
    // Records the size at two moments: in the callback, and later in the alongside block.
    // Comparing them shows on which side of the change each one runs.
    root->onWillTransition = [&](const auto& coordinator) {
        sizeInCallback = root->view()->bounds().size;
        EXPECT_TRUE(coordinator->isAnimated());
        EXPECT_EQ(coordinator->viewController(UITransitionContextViewControllerKey::from), nullptr);
        coordinator->animate([&](Context) { sizeAlongside = root->view()->bounds().size; },
                             [&](Context) { log->push_back("rotation done"); });
    };
    UIKit::Testing::setSize(*window, {667, 375});
    // A parent is told before its child, then the presented controller, and layout follows only
    // after everyone has been told.
    EXPECT_EQ(*log, (Log{"root.willTransition 667x375", "shownChild.willTransition 667x375",
                         "presented.willTransition 667x375", "root.didLayout"}));
    EXPECT_EQ(sizeInCallback, (CoreGraphics::CGSize{375, 667})) << "told before the change";
    EXPECT_EQ(sizeAlongside, (CoreGraphics::CGSize{667, 375})) << "the alongside block sees the new layout";
    EXPECT_EQ(root->view()->frame(), (CGRect{0, 0, 667, 375}));
    EXPECT_EQ(presented->view()->frame(), (CGRect{0, 0, 667, 375}));
    EXPECT_TRUE(animates(*root->view(), "bounds")) << "the size change animates";

    log->clear();
    pass(UIKit::UIWindow::sizeTransitionDuration);
    EXPECT_EQ(*log, (Log{"rotation done"}));

    // The same size again is no transition.
    log->clear();
    UIKit::Testing::setSize(*window, {667, 375});
    EXPECT_TRUE(log->empty());

    // Reached as a plain view, a window's size change is still a rotation.
    root->onWillTransition = nullptr;
    log->clear();
    UIKit::UIView& asView = *window;
    asView.setFrame(CGRect{0, 0, 375, 667});
    ASSERT_FALSE(log->empty());
    // Only the first entry is compared; here it matters that the change is announced at all when
    // made through the base type.
    EXPECT_EQ(log->front(), "root.willTransition 375x667");
    pass(UIKit::UIWindow::sizeTransitionDuration);
}

} // namespace
