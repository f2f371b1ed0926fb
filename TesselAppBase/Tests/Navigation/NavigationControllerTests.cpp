/*
 * Checks a navigation controller that acts as its own delegate and gives its bar the background
 * style and tint preferred by the screen being shown. The tests push, pop or swipe between screens
 * with set preferences and compare the bar during the transition and after it; others cover the
 * back gesture, back buttons, large titles, animators and the initialisers. A screen can also ask
 * for an update itself, which counts only while it is loaded and on top. Bar button title
 * attributes are state of the whole process, so their test needs a fresh process and clears the
 * registry.
 */
#include "TesselAppBase/Main/Navigation/NavigationController.hpp"

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/Foundation/Testing/ScopedOperatingSystemVersion.hpp"
#include "Platform/UIKit/Bars/UIBarButtonItem.hpp"
#include "Platform/UIKit/Bars/UIToolbar.hpp"
#include "Platform/UIKit/Bars/UINavigationItem.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerAnimatedTransitioning.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerContextTransitioning.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/Gestures/UITapGestureRecognizer.hpp"
#include "Platform/UIKit/Text/NSAttributedStringKey.hpp"
#include "Platform/UIKit/Testing/AnimationLog.hpp"
#include "Platform/UIKit/Testing/NavigationTesting.hpp"
#include "Platform/UIKit/View/AppearanceSemanticContentAttribute.hpp"
#include "Platform/UIKit/View/UIAppearance.hpp"
#include "TesselAppBase/Main/Navigation/UIViewController+NavigationBarAppearance.hpp"
#include "TesselAppBase/Tests/Navigation/Support/NavigationTest.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using NavigationTesting::Screen;
using NavigationTesting::Style;
using TesselAppBase::NavigationController;
using UIKit::UINavigationController;

// The tint these tests expect with the opaque style when a screen names none of its own.
UIKit::UIColorRef gray9() { return LumoCore::UIColor::lumo(LumoCore::LumoColor::gray9()); }
// The tint expected with the gradient, clear and dimmed styles when a screen names none of its
// own.
UIKit::UIColorRef lightText() { return LumoCore::UIColor::lumo(LumoCore::LumoColor::lightText()); }

// The durations of the tint animations the log saw: blocks that changed no layer.
std::vector<double> tintAnimations(const UIKit::Testing::AnimationLog& log) {
    std::vector<double> durations;
    for (const auto& block : log.blocks()) {
        // A tint change is not a change of a layer property, so its block has a duration but no
        // records. That separates it from the slide of the backgrounds, whose blocks do hold
        // records, and blocks without a duration are left out as not animated.
        if (block.kind == UIKit::Testing::AnimationLog::Kind::basic && block.records.empty() && block.duration > 0) {
            durations.push_back(block.duration);
        }
    }
    return durations;
}

// Finishes at once, counting its runs.
class InstantAnimator : public UIKit::UIViewControllerAnimatedTransitioning {
public:
    double transitionDuration(const std::shared_ptr<UIKit::UIViewControllerContextTransitioning>&) override { return 0.1; }
    void animateTransition(const std::shared_ptr<UIKit::UIViewControllerContextTransitioning>& context) override {
        // Reports the end within the same call, so the transition has no running phase. UIKit
        // expects true only when the transition was not cancelled, hence the negated flag.
        context->completeTransition(!context->transitionWasCancelled());
    }
};

// Answers with its animators, remembering what it was asked.
class AnimatingScreen : public Screen {
public:
    using Screen::Screen;

    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> controllerForAnimationTo(
        const std::shared_ptr<UIKit::UIViewController>& to, UIKit::UINavigationControllerOperation) override {
        // Recorded before the answer is given, so a question answered with no animator is
        // remembered too. A screen without a title appears as a question mark.
        asked.push_back("to " + to->title().value_or("?"));
        return toAnimator;
    }
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> controllerForAnimationFrom(
        const std::shared_ptr<UIKit::UIViewController>& from, UIKit::UINavigationControllerOperation) override {
        asked.push_back("from " + from->title().value_or("?"));
        return fromAnimator;
    }

    // Both animators stay null unless a test sets them, and null means that this screen offers
    // none for that direction.
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> toAnimator;
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> fromAnimator;
    std::vector<std::string> asked;
};

// A container screen holding one child, as the host's containers do.
class ContainerScreen : public Screen {
public:
    using Screen::Screen;

    // Needs the child to be set before the container's view loads, because it is used here without
    // a check.
    void viewDidLoad() override {
        Screen::viewDidLoad();
        addChild(child);
        // Asking for the child's view loads it. The order is UIKit's rule for containment: add the
        // child, add its view, then tell it that the move is done.
        view()->addSubview(child->view());
        // shared_from_this requires the container to be owned by a shared pointer already, which
        // holds for one created through UIKit::make.
        child->didMove(std::static_pointer_cast<UIKit::UIViewController>(shared_from_this()));
    }

    std::shared_ptr<Screen> child;
};

class NavigationControllerTests : public NavigationTesting::NavigationTest {};

TEST_F(NavigationControllerTests, EachScreenGetsItsStyleAndTintAsItIsShown) {
    struct Step {
        const char* name;
        Style style;
        UIKit::UIColorRef ownTint;
        UIKit::UIColorRef expectedTint;
        // The durations expected in the log for this step; an empty list means that the tint must
        // not animate.
        std::vector<double> tintAnimations;
    };
    const auto orange = UIKit::UIColor::make(1, 0.5, 0, 1);
    // An animation is expected only where the tint differs from that of the screen before. It goes
    // from gray9 to lightText at B, stays lightText at C, turns orange at D and returns to
    // lightText at E, which gives 0.2, none, 0.2 and 0.2.
    const Step steps[] = {
        {"B gradient", Style::gradient, nullptr, lightText(), {0.2}},
        {"C clear, same tint", Style::clear, nullptr, lightText(), {}},
        {"D own tint", Style::opaque, orange, orange, {0.2}},
        {"E dimmed", Style::statusBarDimmed, nullptr, lightText(), {0.2}},
    };
    show(screen("A"));
    EXPECT_EQ(backgrounds().at(0)->style(), Style::opaque);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // A new log for each step, so that the durations of earlier pushes are not counted again.
        UIKit::Testing::AnimationLog animations;
        navigation->pushViewController(screen(step.name, step.style, step.ownTint), true);
        EXPECT_EQ(tintAnimations(animations), step.tintAnimations);
        // Read before any time has passed: the property already holds the new tint while the
        // change is still being animated.
        EXPECT_TRUE(UIKit::equal(bar().tintColor(), step.expectedTint));
        pass(UINavigationController::transitionDuration);
        // The style is read after the transition because the first background is the outgoing one
        // while a slide runs.
        EXPECT_EQ(backgrounds().at(0)->style(), step.style);
    }
    UIKit::Testing::AnimationLog animations;
    // Leaves several screens at once but must animate the tint a single time, from the lightText
    // of the top screen straight to the gray9 of the root.
    navigation->popToRootViewController(true);
    EXPECT_EQ(tintAnimations(animations), std::vector<double>{0.2});
    pass(UINavigationController::transitionDuration);
    EXPECT_EQ(backgrounds().at(0)->style(), Style::opaque);
    EXPECT_TRUE(UIKit::equal(bar().tintColor(), gray9()));
}

TEST_F(NavigationControllerTests, CustomViewsOfTheBarButtonItemsTakeTheTint) {
    auto b = screen("B", Style::gradient);
    auto customView = UIKit::make<UIKit::UIView>(CoreGraphics::CGRect{0, 0, 30, 30});
    auto custom = std::make_shared<UIKit::UIBarButtonItem>(customView);
    auto plain = std::make_shared<UIKit::UIBarButtonItem>(std::string("Done"), UIKit::UIBarButtonItem::Style::done);
    // One item of each kind in the same bar, so a single push shows the difference between them.
    b->navigationItem()->setRightBarButtonItems(std::vector{plain, custom});
    show(screen("A"));
    navigation->pushViewController(b, true);
    pass(UINavigationController::transitionDuration);
    EXPECT_TRUE(UIKit::equal(customView->tintColor(), lightText()));
    EXPECT_EQ(plain->tintColor(), nullptr) << "an item without a custom view follows the bar";
}

TEST_F(NavigationControllerTests, AnUnknownStyleRawValueReadsAsOpaque) {
    // Starts from clear so that the opaque style found later must come from B's value and cannot
    // be left over from A.
    show(screen("A", Style::clear));
    // Forces a raw value that matches none of the named styles. Both the background and the tint
    // have to fall back to those of opaque.
    auto b = screen("B", Style(static_cast<Style::Case>(7)));
    navigation->pushViewController(b, false);
    EXPECT_EQ(backgrounds().at(0)->style(), Style::opaque);
    EXPECT_TRUE(UIKit::equal(bar().tintColor(), gray9()));
}

TEST_F(NavigationControllerTests, AnAppearanceUpdateServesOnlyTheLoadedScreenOnTop) {
    auto a = screen("A");
    show(a);
    auto b = screen("B", Style::clear);
    // Turned on before the push, because it is the showing of B that must leave the bar alone.
    b->disablesAutomaticUpdate = true;
    navigation->pushViewController(b, true);
    pass(UINavigationController::transitionDuration);
    EXPECT_EQ(backgrounds().at(0)->style(), Style::opaque) << "B keeps the bar as it was when shown";
    EXPECT_TRUE(UIKit::equal(bar().tintColor(), gray9()));

    UIKit::Testing::AnimationLog animations;
    // An explicit request is served whatever the flag says. The flag holds back only the update
    // that comes with being shown.
    TesselAppBase::setNeedsNavigationBarAppearanceUpdate(*b);
    EXPECT_EQ(backgrounds().at(0)->style(), Style::clear) << "served although B turned the update on show off";
    EXPECT_TRUE(UIKit::equal(bar().tintColor(), lightText()));
    EXPECT_TRUE(tintAnimations(animations).empty()) << "not animated";

    // Gives A a style that differs from the bar's, so that a request wrongly served for it would
    // show up as gradient.
    a->style = Style::gradient;
    TesselAppBase::setNeedsNavigationBarAppearanceUpdate(*a);
    EXPECT_EQ(backgrounds().at(0)->style(), Style::clear) << "A is not on top";

    auto unloaded = screen("U", Style::gradient);
    // The screen is not in the stack and its view has never been asked for. The request must not
    // load the view as a side effect of finding out whether it applies.
    TesselAppBase::setNeedsNavigationBarAppearanceUpdate(*unloaded);
    EXPECT_FALSE(unloaded->isViewLoaded());

    // A child asks for its container, whose preferences apply.
    auto container = UIKit::make<ContainerScreen>("C", Style::statusBarDimmed, nullptr, log);
    // Has to be set before the push, which loads the container's view and with it the child's. The
    // child's gradient is a style the container never has, so seeing it would mean that the wrong
    // screen was asked.
    container->child = screen("child", Style::gradient);
    navigation->pushViewController(container, false);
    ASSERT_EQ(backgrounds().at(0)->style(), Style::statusBarDimmed);
    // Changed after the container was shown, so the bar can only learn of it through the request
    // made by the child.
    container->style = Style::opaque;
    TesselAppBase::setNeedsNavigationBarAppearanceUpdate(*container->child);
    EXPECT_EQ(backgrounds().at(0)->style(), Style::opaque);
}

TEST_F(NavigationControllerTests, ACancelledSwipeBackReturnsToTheAppearanceOfTheScreenThatStayed) {
    show(screen("A"));
    navigation->pushViewController(screen("B", Style::gradient), false);
    // Begins a drag that is later cancelled on release. The tint goes from lightText to gray9
    // while dragging and has to be back at lightText at the end.
    UIKit::Testing::beginSwipeBack(*window, 0.3, 1.0);
    EXPECT_TRUE(UIKit::equal(bar().tintColor(), gray9())) << "the tint heads for A's while dragging";
    UIKit::Testing::endSwipeBack(*window);
    pass(UINavigationController::transitionDuration);
    // Confirms the cancel first: with B still on the stack, its gradient and lightText are the
    // right values to expect below.
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(backgrounds().size(), 1u);
    EXPECT_EQ(backgrounds()[0]->style(), Style::gradient);
    EXPECT_TRUE(UIKit::equal(bar().tintColor(), lightText()));
}

TEST_F(NavigationControllerTests, ThePopGestureRules) {
    auto root = screen("A");
    show(root);
    auto& gesture = *navigation->interactivePopGestureRecognizer();
    // Any recognizer other than the pop gesture will do here; it is asked about on the root, where
    // the pop gesture itself is refused.
    auto other = UIKit::make<UIKit::UITapGestureRecognizer>();
    EXPECT_TRUE(navigation->gestureRecognizerShouldBegin(*other)) << "another recognizer may always begin";
    EXPECT_FALSE(navigation->gestureRecognizerShouldBegin(gesture)) << "never on the root";

    auto b = screen("B");
    // Animated on purpose and checked before time passes, so that the refusal comes from the
    // running transition and not from the stack, which already has two screens.
    navigation->pushViewController(b, true);
    EXPECT_FALSE(navigation->gestureRecognizerShouldBegin(gesture)) << "never during an animated transition";
    pass(UINavigationController::transitionDuration);
    EXPECT_TRUE(navigation->gestureRecognizerShouldBegin(gesture));
    // Changed while B is already on top, so the controller has to read the screen's wish each time
    // the gesture asks.
    b->popGestureEnabled = false;
    EXPECT_FALSE(navigation->gestureRecognizerShouldBegin(gesture)) << "the screen forbids it";

    // The same swipe is made twice, first with the gesture forbidden and then allowed, so the flag
    // alone decides whether B is popped.
    UIKit::Testing::swipeBack(*window, 0.8, 0.3);
    pass(1);
    EXPECT_EQ(navigation->topViewController(), b) << "a person's swipe is refused too";
    b->popGestureEnabled = true;
    UIKit::Testing::swipeBack(*window, 0.8, 0.3);
    pass(1);
    EXPECT_EQ(navigation->topViewController(), root);

    // A controller without screens is a case apart from one showing its root: the stack is empty,
    // there is no screen to ask, and the answer is true where the root gives false.
    auto empty = UIKit::make<NavigationController>();
    EXPECT_TRUE(empty->gestureRecognizerShouldBegin(*empty->interactivePopGestureRecognizer())) << "no top: true";
}

TEST_F(NavigationControllerTests, BackButtonsShowNoTitle) {
    // One version on each side of 14, the release from which UIKit offers a display mode for back
    // buttons.
    for (const int64_t major : {17, 13}) {
        SCOPED_TRACE(major);
        // In place before the screens are made and shown, so that the whole round runs under this
        // version.
        Foundation::Testing::ScopedOperatingSystemVersion version({major, 0, 0});
        auto a = screen("A");
        show(a);
        auto ownBack = std::make_shared<UIKit::UIBarButtonItem>(std::string("Back to B"), UIKit::UIBarButtonItem::Style::plain);
        auto b = screen("B");
        b->navigationItem()->setBackBarButtonItem(ownBack);
        navigation->pushViewController(b, false);
        // The back button over a screen is described by the item of the screen below it. Two
        // pushes are needed so that both A and B have been covered by another screen.
        navigation->pushViewController(screen("C"), false);
        if (major >= 14) {
            EXPECT_EQ(a->navigationItem()->backButtonDisplayMode(), UIKit::UINavigationItem::BackButtonDisplayMode::minimal);
            EXPECT_EQ(a->navigationItem()->backBarButtonItem(), nullptr);
        } else {
            ASSERT_NE(a->navigationItem()->backBarButtonItem(), nullptr);
            // The item exists with an empty title instead of being absent, because without one
            // UIKit would label the button with A's title.
            EXPECT_EQ(a->navigationItem()->backBarButtonItem()->title(), std::optional<std::string>(""));
            EXPECT_EQ(a->navigationItem()->backButtonDisplayMode(), UIKit::UINavigationItem::BackButtonDisplayMode::default_);
        }
        EXPECT_EQ(b->navigationItem()->backBarButtonItem(), ownBack) << "an own back item stays";
        EXPECT_EQ(b->navigationItem()->backButtonDisplayMode(), UIKit::UINavigationItem::BackButtonDisplayMode::default_);
        // Returns to B, whose back button is the one described by A's item.
        navigation->popViewController(false);
        // The slots are read right after the pop, so the bar is laid out first.
        bar().layoutIfNeeded();
        const auto slots = bar().contentSlots();
        const auto back = std::find_if(slots.begin(), slots.end(), [](const UIKit::UINavigationBarSlot& slot) {
            return slot.kind == UIKit::UINavigationBarSlot::Kind::backButton;
        });
        // An ASSERT, because the iterator is dereferenced on the next line.
        ASSERT_NE(back, slots.end());
        // Accepts a slot with no text as well as one with an empty text, since either one shows no
        // title.
        EXPECT_FALSE(back->text.value_or("").size()) << "B's back button shows A's chevron only";
        window.reset();
        pass(1);
    }
}

TEST_F(NavigationControllerTests, LargeTitlesOnlyWhereAScreenAsksForThem) {
    show(screen("A"));
    // In UIKit this only permits large titles for the bar; each screen's own mode then decides
    // whether one is shown.
    bar().setPrefersLargeTitles(true);
    auto automatic = screen("B");
    auto always = screen("C");
    always->navigationItem()->setLargeTitleDisplayMode(UIKit::UINavigationItem::LargeTitleDisplayMode::always);
    navigation->pushViewController(automatic, false);
    // The screen left its mode alone and finds it changed to never. In UIKit the automatic mode
    // would follow the item before it in the stack.
    EXPECT_EQ(automatic->navigationItem()->largeTitleDisplayMode(), UIKit::UINavigationItem::LargeTitleDisplayMode::never);
    navigation->pushViewController(always, false);
    // A mode the screen set itself is kept, and the bar shows the large title while that screen is
    // on top.
    EXPECT_EQ(always->navigationItem()->largeTitleDisplayMode(), UIKit::UINavigationItem::LargeTitleDisplayMode::always);
    EXPECT_TRUE(bar().showsLargeTitle());
}

TEST_F(NavigationControllerTests, EitherScreenMayGiveTheAnimator) {
    auto a = UIKit::make<AnimatingScreen>("A", Style::opaque, nullptr, log);
    auto b = UIKit::make<AnimatingScreen>("B", Style::opaque, nullptr, log);
    show(a);
    auto fromB = std::make_shared<InstantAnimator>();
    // Only the destination offers an animator at first, so the answer has to come from the second
    // screen asked.
    b->fromAnimator = fromB;
    // Calls the delegate method directly, which yields the chosen animator without running a
    // transition.
    EXPECT_EQ(navigation->navigationControllerAnimationControllerFor(*navigation, UIKit::UINavigationControllerOperation::push,
                                                                     a, b),
              fromB);
    // Each screen is asked once and is told about the other: the source about where it leads, the
    // destination about where it is entered from.
    EXPECT_EQ(a->asked, std::vector<std::string>{"to B"});
    EXPECT_EQ(b->asked, std::vector<std::string>{"from A"});
    auto toB = std::make_shared<InstantAnimator>();
    a->toAnimator = toB;
    // Forgets the first round's question, so that an empty list below means the destination was
    // not asked at all this time.
    b->asked.clear();
    EXPECT_EQ(navigation->navigationControllerAnimationControllerFor(*navigation, UIKit::UINavigationControllerOperation::push,
                                                                     a, b),
              toB);
    EXPECT_TRUE(b->asked.empty()) << "the source's answer wins";
    // Neither of these screens gives an animator. A null answer tells UIKit to use its standard
    // transition.
    EXPECT_EQ(navigation->navigationControllerAnimationControllerFor(*navigation, UIKit::UINavigationControllerOperation::push,
                                                                     screen("X"), screen("Y")),
              nullptr);
}

TEST_F(NavigationControllerTests, OnlyTheControllerItselfIsItsDelegate) {
    show(screen("A"));
    // Created before the delegate is touched, so that the message of the refused change is
    // collected and can be compared.
    Base::Testing::AssertionRecorder assertions;
    auto self = std::static_pointer_cast<UIKit::UINavigationControllerDelegate>(navigation);
    // Setting the delegate it already has is not a change, so no message may follow.
    navigation->setDelegate(self);
    EXPECT_TRUE(assertions.messages().empty());
    auto other = std::make_shared<UIKit::UINavigationControllerDelegate>();
    navigation->setDelegate(other);
#ifndef NDEBUG
    // Compiled only without NDEBUG, where the assertion is active. That the delegate stays
    // unchanged is checked in both kinds of build.
    EXPECT_EQ(assertions.messages(), std::vector<std::string>{"Attempting to change NavigationController's delegate is unsupported"});
#endif
    EXPECT_EQ(navigation->delegate(), self) << "the controller stays its own delegate";
}

TEST_F(NavigationControllerTests, TheBarIsSetUpWhenTheViewLoads) {
    auto a = screen("A", Style::gradient);
    show(a);
    EXPECT_EQ(navigation->delegate(), std::static_pointer_cast<UIKit::UINavigationControllerDelegate>(navigation));
    // The raw pointer is converted to the delegate's type before comparing, because a base class
    // can lie at another address inside the controller object.
    EXPECT_EQ(navigation->interactivePopGestureRecognizer()->delegate().get(),
              static_cast<UIKit::UIGestureRecognizerDelegate*>(navigation.get()));
    ASSERT_NE(NavigationController::backIndicatorImage(), nullptr) << "the chevron ships with LumoCore";
    // Two calls have to yield the same image object, so that the bar's image can be compared by
    // identity below.
    EXPECT_EQ(NavigationController::backIndicatorImage(), NavigationController::backIndicatorImage());
    EXPECT_EQ(bar().backIndicatorImage(), NavigationController::backIndicatorImage());
    EXPECT_EQ(bar().backIndicatorTransitionMaskImage(), NavigationController::backIndicatorImage());
    // An empty image and a missing one differ in UIKit: a null image brings back the standard
    // background, while one of size 0 by 0 draws nothing. The same goes for the shadow.
    ASSERT_NE(bar().backgroundImage(UIKit::UIBarMetrics::default_), nullptr);
    EXPECT_EQ(bar().backgroundImage(UIKit::UIBarMetrics::default_)->size(), (CoreGraphics::CGSize{0, 0}));
    ASSERT_NE(bar().shadowImage(), nullptr);
    EXPECT_EQ(bar().shadowImage()->size(), (CoreGraphics::CGSize{0, 0}));
    ASSERT_TRUE(bar().titleTextAttributes());
    EXPECT_EQ(bar().titleTextAttributes()->size(), 3u);
    // Carries no colour, so that the titles can follow the tint, which changes from screen to
    // screen.
    EXPECT_FALSE(NavigationController::barButtonTitleAttributes().contains(UIKit::NSAttributedStringKey::foregroundColor()));
    EXPECT_EQ(NavigationController::barButtonTitleAttributes().size(), 2u);
    EXPECT_EQ(backgrounds().at(0)->style(), Style::gradient) << "the top screen's background from the start";
    // With the appearance left unspecified, the view is forced to left to right.
    EXPECT_EQ(navigation->view()->semanticContentAttribute(), UIKit::UISemanticContentAttribute::forceLeftToRight);
    EXPECT_EQ(navigation->childForStatusBarStyle(), a);
    EXPECT_EQ(navigation->childForStatusBarHidden(), a);

    UIKit::setAppearanceSemanticContentAttribute(UIKit::UISemanticContentAttribute::forceRightToLeft);
    auto rightToLeft = UIKit::make<NavigationController>(screen("R"));
    rightToLeft->loadViewIfNeeded();
    // Reset before the check on purpose: the view must have taken the direction when it loaded and
    // may not read it again afterwards.
    UIKit::setAppearanceSemanticContentAttribute(UIKit::UISemanticContentAttribute::unspecified);
    EXPECT_EQ(rightToLeft->view()->semanticContentAttribute(), UIKit::UISemanticContentAttribute::forceRightToLeft);
}

// A toolbar class of the host's own.
class Toolbar : public UIKit::UIToolbar {};

TEST_F(NavigationControllerTests, ThePassThroughInitialiserTakesTheGivenClassesAndLeavesTheDelegateUnset) {
    struct Case {
        const char* name;
        UINavigationController::NavigationBarClass barClass;
        bool isAppBar;
    };
    for (const Case& c : {Case{"the app's bar", UINavigationController::navigationBarClass<TesselAppBase::NavigationBar>(), true},
                          Case{"the platform's bar", nullptr, false}}) {
        SCOPED_TRACE(c.name);
        // Each class is given as a factory, with null standing for the platform's own bar. The
        // toolbar class is the same in both rounds.
        auto controller = UIKit::make<NavigationController>(c.barClass, UINavigationController::toolbarClass<Toolbar>());
        EXPECT_EQ(controller->delegate(), nullptr);
        EXPECT_EQ(std::dynamic_pointer_cast<TesselAppBase::NavigationBar>(controller->navigationBar()) != nullptr, c.isAppBar);
        EXPECT_NE(std::dynamic_pointer_cast<Toolbar>(controller->toolbar()), nullptr);

        // Still a working stack of the platform's kind.
        auto a = screen("A", Style::gradient);
        // No delegate is set in this test, so what follows checks the movement of the stack and
        // not the look of the bar.
        controller->setViewControllers({a}, false);
        // Puts this round's controller in the fixture's place, so that navigation and window refer
        // to the same hierarchy.
        navigation = controller;
        window = UIKit::Testing::showInWindow(controller);
        auto b = screen("B");
        controller->pushViewController(b, true);
        pass(UINavigationController::transitionDuration);
        EXPECT_EQ(controller->topViewController(), b);
        // The result is checked so that a missing back button is reported here and not only as a
        // wrong top screen later.
        EXPECT_TRUE(UIKit::Testing::tapBackButton(*controller->navigationBar()));
        pass(UINavigationController::transitionDuration);
        EXPECT_EQ(controller->topViewController(), a);
        // Drops the window before the next round builds its own controller.
        window.reset();
        pass(5);
    }
}

TEST_F(NavigationControllerTests, PoppingTheRootChangesNothing) {
    auto a = screen("A", Style::clear);
    show(a);
    UIKit::Testing::AnimationLog animations;
    // With only the root left there is nothing to remove, so one call returns null and the other
    // an empty list, although both ask for animation.
    EXPECT_EQ(navigation->popViewController(true), nullptr);
    EXPECT_TRUE(navigation->popToRootViewController(true).empty());
    EXPECT_EQ(backgrounds().size(), 1u);
    EXPECT_EQ(backgrounds()[0]->style(), Style::clear);
    // No blocks at all, so neither a slide nor a tint change may be started and then undone.
    EXPECT_TRUE(animations.blocks().empty());
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<UIKit::UIViewController>>{a}));
}

// Reads the attributes off an item in a shown bar instead of the proxy, so the test covers the
// whole way from the appearance registry to a button.
class BarButtonAppearanceTests : public NavigationTesting::NavigationTest {
protected:
    // The title attributes a bar button item shown in a NavigationBar takes from the proxies.
    std::optional<UIKit::NSAttributedStringAttributes> shownItemAttributes(UIKit::UIControlState state) {
        auto a = screen("A");
        // Created without attributes of its own, so that whatever is read back must have come from
        // outside the item.
        auto item = std::make_shared<UIKit::UIBarButtonItem>(std::string("Edit"), UIKit::UIBarButtonItem::Style::plain);
        a->navigationItem()->setRightBarButtonItem(item);
        // Shows the screen in a window, so that the item belongs to a bar on display when its
        // attributes are read.
        show(a);
        window->layoutIfNeeded();
        return item->titleTextAttributes(state);
    }
};

TEST_F(BarButtonAppearanceTests, TheFirstControllerAppliesItOncePerProcess) {
    // In this style GoogleTest runs the test binary anew for the child process. A child that was
    // merely forked would inherit the fact that an earlier test had already loaded a controller.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fresh process, where no controller has loaded yet.
    EXPECT_EXIT(
        {
            UIKit::detail::AppearanceRegistry::removeAll();
            const auto normal = shownItemAttributes(UIKit::UIControlState::normal());
            const auto highlighted = shownItemAttributes(UIKit::UIControlState::highlighted());
            const bool applied = normal && *normal == NavigationController::barButtonTitleAttributes() && highlighted &&
                                 *highlighted == NavigationController::barButtonTitleAttributes();
            std::exit(applied ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");

    // Here a controller loaded before: a later one leaves the appearance alone.
    UIKit::make<NavigationController>(screen("first"))->loadViewIfNeeded();
    // Clears what the controller above may have set. That controller is loaded first so that the
    // once-only step is used up even when this test runs alone; the next showing then has to find
    // no attributes.
    UIKit::detail::AppearanceRegistry::removeAll();
    EXPECT_FALSE(shownItemAttributes(UIKit::UIControlState::normal()));
    // Drops the previous display, so the item shown next is a new one in a new window.
    window.reset();
    // Works even though the once-only step has been used up, and needs no controller to load.
    NavigationController::applyUIBarButtonItemAppearance();
    EXPECT_EQ(shownItemAttributes(UIKit::UIControlState::normal()), NavigationController::barButtonTitleAttributes())
        << "a direct call always applies";
}

} // namespace
