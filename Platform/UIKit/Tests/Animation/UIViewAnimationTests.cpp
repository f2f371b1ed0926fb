/*
 * Checks the block-based animation calls of UIView, from the block to the completion. A block's
 * writes reach the model at once, and those that change an animatable property also put an
 * animation on the layer under that property's key. The tests read these through animationKeys and
 * the fixture's log, move time with pass, and collect what completions hear through note and
 * heard. A completion belongs to its whole block and comes by way of the main queue, so a test has
 * to pass time or drain the queue before looking for one.
 */
#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/UIKit/Animation/CATransaction.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Tests/Animation/AnimationTestSupport.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using CoreGraphics::CGAffineTransform;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using UIKit::AnimationValue;
using UIKit::CATransaction;
using UIKit::UIColor;
using UIKit::UIView;
using Options = UIKit::UIView::AnimationOptions;
using Kind = UIKit::Testing::AnimationLog::Kind;
using Strings = std::vector<std::string>;

using UIViewAnimationTests = UIKit::Testing::AnimationTest;

TEST_F(UIViewAnimationTests, ValuesTakeTheirEndAtOnceAndTheCompletionWaitsForDelayAndDuration) {
    const auto red = UIColor::make(1, 0, 0, 1);
    const Options options = Options::curveEaseOut() | Options::allowUserInteraction() | Options::beginFromCurrentState();
    UIView::animate(
        0.3, 0.1, options,
        [&] {
            view->setCenter({200, 100});
            view->setCenter({210, 110}); // a second write moves the end, not the start
            view->setAlpha(0.5);
            view->setBackgroundColor(red);
            view->setTransform(CGAffineTransform::makeScale(2, 2));
            view->layer().setCornerRadius(8);
        },
        note());

    EXPECT_EQ(view->center(), (CGPoint{210, 110}));
    EXPECT_EQ(view->alpha(), 0.5);
    EXPECT_EQ(view->layer().cornerRadius(), 8);
    // Six writes give five keys, since both setCenter calls share position. The keys are the
    // layer's names for the properties, in the order they were first written.
    EXPECT_EQ(view->layer().animationKeys(),
              (Strings{"position", "opacity", "backgroundColor", "transform", "cornerRadius"}));

    const auto* position = log.find(*view, "position");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->kind, Kind::basic);
    EXPECT_EQ(position->from(), AnimationValue(CGPoint{50, 25}));
    EXPECT_EQ(position->to(), AnimationValue(CGPoint{210, 110}));
    EXPECT_EQ(position->duration, 0.3);
    EXPECT_EQ(position->delay, 0.1);
    EXPECT_EQ(position->options, options);
    EXPECT_EQ(std::get<double>(log.find(*view, "opacity")->from()), 1.0);
    EXPECT_TRUE(UIKit::CGColor::equal(*std::get<UIKit::CGColorRef>(log.find(*view, "backgroundColor")->to()), *red->cgColor()));
    ASSERT_EQ(log.blocks().size(), 1u);
    EXPECT_EQ(log.blocks()[0].records.size(), 5u);

    // The completion is due at 0.1 + 0.3 = 0.4 seconds. Stopping at 0.399 and then adding 0.001
    // pins it to that moment and shows that the animations stay on the layer until then.
    pass(0.399);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(view->layer().animationKeys().size(), 5u);
    pass(0.001);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_TRUE(view->layer().animationKeys().empty());
    EXPECT_FALSE(position->isRunning());
}

// Every way an animation ends early: the completion hears false, once, after all of the block's
// animations have ended.
TEST_F(UIViewAnimationTests, AnAnimationRemovedFirstCompletesUnfinished) {
    struct Case {
        const char* name;
        std::function<void(UIView&)> interrupt;
        double waitAfter; // time still needed before the completion runs
    };
    // The block animates opacity and position for 1 second and is interrupted at 0.5. An
    // interruption that ends both needs no further wait; one that ends only opacity leaves
    // position running for the remaining 1 - 0.5 = 0.5 seconds, and the completion waits for it.
    const std::vector<Case> cases = {
        {"removeAllAnimations", [](UIView& v) { v.layer().removeAllAnimations(); }, 0},
        {"one of two keys removed", [](UIView& v) { v.layer().removeAnimation("opacity"); }, 0.5},
        {"leaving the window", [](UIView& v) { v.removeFromSuperview(); }, 0},
        {"replaced by a new animation", [](UIView& v) { UIView::animate(2, [&] { v.setAlpha(1); }); }, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case that leaves the window took the view out, so each round puts it back. The alpha
        // returns to 1 so that 0.2 is a change.
        window->addSubview(view);
        view->setAlpha(1);
        heard.clear();
        UIView::animate(
            1,
            [&] {
                view->setAlpha(0.2);
                // The x moves on from where the last round left it. A fixed target would equal the
                // current centre from the second round on, nothing would animate position, and
                // removing opacity would complete the block without the wait.
                view->setCenter({view->center().x + 10, 0});
            },
            note());
        pass(0.5);
        c.interrupt(*view);
        Dispatch::MainQueue::drain();
        if (c.waitAfter > 0) {
            EXPECT_TRUE(heard.empty());
            pass(c.waitAfter);
        }
        EXPECT_EQ(heard, (std::vector<bool>{false}));
        pass(2); // whatever else was running ends; nothing is heard twice
        EXPECT_EQ(heard, (std::vector<bool>{false}));
    }
}

TEST_F(UIViewAnimationTests, ASecondAnimationOfAKeyReplacesTheFirstAndStartsWhereItEnded) {
    std::vector<std::string> order;
    UIView::animate(1, [&] { view->setAlpha(0.5); }, [&](bool f) { order.push_back(std::string("first ") + (f ? "finished" : "removed")); });
    const auto first = view->layer().animation("opacity");
    pass(0.25);
    UIView::animate(1, [&] { view->setAlpha(0); }, [&](bool f) { order.push_back(std::string("second ") + (f ? "finished" : "removed")); });

    EXPECT_NE(view->layer().animation("opacity"), first);
    EXPECT_EQ(view->layer().animationKeys(), (Strings{"opacity"}));
    // The start is the first animation's end value, already in the model, and not the value on
    // show a quarter of the way through.
    EXPECT_EQ(std::get<double>(log.find(*view, "opacity")->from()), 0.5);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(order, (Strings{"first removed"}));
    // Counted from the second call: 0.25 seconds had passed before it, so it ends at 1.25 on the
    // test's clock, not at 1.
    pass(0.999);
    EXPECT_EQ(order, (Strings{"first removed"}));
    pass(0.001);
    EXPECT_EQ(order, (Strings{"first removed", "second finished"}));
}

// What animates nothing: no record, no animation on the layer, and the completion hears true on
// the next turn, never from inside the call.
TEST_F(UIViewAnimationTests, WhatAnimatesNothingCompletesOnTheNextTurn) {
    // NaN compares false with every number, so a test such as duration <= 0 does not catch it; it
    // is a case apart from zero and negative durations.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(std::function<void(bool)>)> run;
    };
    const std::vector<Case> cases = {
        {"duration 0", [&](auto done) { UIView::animate(0, [&] { view->setAlpha(0.3); }, done); }},
        {"negative duration", [&](auto done) { UIView::animate(-1, [&] { view->setAlpha(0.3); }, done); }},
        {"NaN duration", [&](auto done) { UIView::animate(nan, nan, Options(), [&] { view->setAlpha(0.3); }, done); }},
        {"a block that changes nothing", [&](auto done) { UIView::animate(1, [] {}, done); }},
        {"no block", [&](auto done) { UIView::animate(1, nullptr, done); }},
        {"the value it already has", [&](auto done) { UIView::animate(1, [&] { view->setCenter(view->center()); }, done); }},
        {"not animatable", [&](auto done) { UIView::animate(1, [&] { view->setHidden(true); }, done); }},
        {"disabled actions",
         [&](auto done) {
             // The begin and commit pair confines the setting to this case, so that actions are
             // not still disabled for the cases after it.
             CATransaction::begin();
             CATransaction::setDisableActions(true);
             UIView::animate(1, [&] { view->setAlpha(0.3); }, done);
             CATransaction::commit();
         }},
        {"without animation",
         [&](auto done) { UIView::performWithoutAnimation([&] { UIView::animate(1, [&] { view->setAlpha(0.3); }, done); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        log.clear();
        // Earlier cases leave alpha at 0.3 or the view hidden. Starting from 1 and shown makes
        // those writes real changes again, so that an empty log is not just the result of writing
        // an equal value.
        view->setAlpha(1);
        view->setHidden(false);
        c.run(note());
        EXPECT_TRUE(log.records().empty());
        EXPECT_TRUE(view->layer().animationKeys().empty());
        EXPECT_TRUE(heard.empty());
        Dispatch::MainQueue::drain();
        EXPECT_EQ(heard, (std::vector<bool>{true}));
    }
}

TEST_F(UIViewAnimationTests, PerformWithoutAnimationInsideABlockKeepsItsChangesOutOfIt) {
    UIView::animate(0.5, [&] {
        view->setAlpha(0.5);
        // Only the inner block is kept out: opacity, written before it, and bounds, written after
        // it, are both animated, so the suppression ends when the inner block returns.
        UIView::performWithoutAnimation([&] {
            view->setCenter({10, 10});
            view->layer().setCornerRadius(4);
        });
        view->setBounds({0, 0, 40, 40});
    });
    EXPECT_EQ(view->center(), (CGPoint{10, 10}));
    EXPECT_EQ(view->layer().animationKeys(), (Strings{"opacity", "bounds"}));
}

// As the platform: a nested block runs with the enclosing animation's duration, delay and curve
// unless it says it overrides them.
TEST_F(UIViewAnimationTests, NestedBlocksInheritTimingAndCurveUnlessTheyOverrideThem) {
    auto other = UIKit::make<UIView>();
    auto third = UIKit::make<UIView>();
    window->addSubview(other);
    window->addSubview(third);
    std::vector<std::string> order;
    UIView::animate(1, 0.5, Options::curveEaseIn(), [&] {
        view->setAlpha(0.5);
        UIView::animate(0.2, 0, Options::curveLinear(), [&] { other->setAlpha(0.5); }, [&](bool) { order.push_back("inherits"); });
        UIView::animate(0.2, 0, Options::overrideInheritedDuration() | Options::overrideInheritedCurve() | Options::curveLinear(),
                        [&] { third->setAlpha(0.5); }, [&](bool) { order.push_back("overrides"); });
    }, [&](bool) { order.push_back("outer"); });

    const auto* inherits = log.find(*other, "opacity");
    const auto* overrides = log.find(*third, "opacity");
    ASSERT_TRUE(inherits && overrides);
    EXPECT_EQ(std::pair(inherits->duration, inherits->delay), std::pair(1.0, 0.5));
    EXPECT_EQ(inherits->options, Options::curveEaseIn());
    // Overriding the duration frees the delay too: this animation starts at once and not after the
    // outer 0.5.
    EXPECT_EQ(std::pair(overrides->duration, overrides->delay), std::pair(0.2, 0.0));
    EXPECT_TRUE(overrides->options.contains(Options::curveLinear()));

    pass(0.2);
    EXPECT_EQ(order, (Strings{"overrides"}));
    // The total is 0.2 + 1.3 = 1.5 seconds, the outer delay of 0.5 plus its duration of 1. The
    // inheriting block ends at the same moment as the outer one and is heard before it.
    pass(1.3);
    EXPECT_EQ(order, (Strings{"overrides", "inherits", "outer"}));
}

TEST_F(UIViewAnimationTests, TheSpringFormRecordsItsParameters) {
    UIView::animate(0.4, 0, 0.7, 2, Options::curveEaseInOut(), [&] { view->setFrame({10, 20, 60, 30}); }, note());
    EXPECT_EQ(view->layer().animationKeys(), (Strings{"bounds", "position"}));
    const auto* bounds = log.find(*view, "bounds");
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(bounds->kind, Kind::spring);
    EXPECT_EQ(bounds->spring(), (UIKit::Testing::AnimationLog::Spring{0.7, 2}));
    // setFrame splits into a size for bounds and a centre for position, so the origin {10, 20}
    // does not show up here and the bounds start at 0, 0.
    EXPECT_EQ(bounds->to(), AnimationValue(CGRect{0, 0, 60, 30}));
    EXPECT_EQ(log.blocks().at(0).spring, bounds->spring());
    pass(0.4);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST_F(UIViewAnimationTests, ARepeatingAnimationRunsUntilRemovedAndAnAutoreverseTakesTwiceTheTime) {
    UIView::animate(0.5, 0, Options::repeat() | Options::autoreverse(), [&] { view->setAlpha(0); }, note());
    auto other = UIKit::make<UIView>();
    window->addSubview(other);
    std::vector<bool> reversed;
    UIView::animate(0.5, 0, Options::autoreverse(), [&] { other->setAlpha(0); }, [&](bool f) { reversed.push_back(f); });

    // Out and back takes 0.5 + 0.5 = 1 second, so the autoreversing block is still unheard at
    // 0.999.
    pass(0.999);
    EXPECT_TRUE(reversed.empty());
    pass(0.001);
    EXPECT_EQ(reversed, (std::vector<bool>{true}));
    // Repeating without end leaves no moment at which to finish. After 101 seconds the completion
    // is still unheard, and it takes a removal to produce a result, which is then false.
    pass(100);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(view->layer().animationKeys(), (Strings{"opacity"}));
    view->layer().removeAllAnimations();
    Dispatch::MainQueue::drain();
    EXPECT_EQ(heard, (std::vector<bool>{false}));
}

// A view that goes away mid-animation: the completion still hears, and holds nothing alive.
TEST_F(UIViewAnimationTests, AViewReleasedMidAnimationStillCompletes) {
    auto weak = std::weak_ptr<UIView>(view);
    // The completion owns a copy of the view, so after the reset below this copy can still keep it
    // alive. The view goes away only once the completion has run and been destroyed.
    UIView::animate(1, [&] { view->setAlpha(0); }, [this, keep = view](bool f) {
        (void)keep;
        heard.push_back(f);
    });
    view->removeFromSuperview();
    view.reset();
    Dispatch::MainQueue::drain();
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    EXPECT_TRUE(weak.expired());
}

} // namespace
