/*
 * Checks what keyframe animations and view transitions leave in three places: the view's model
 * values, the layer's animation keys and the animation log. A block sets its values at once, while
 * the records tell how the change would be shown. Completions arrive through the main queue, so a
 * test lets time pass or drains the queue before reading what was heard. The log and the heard
 * list grow until cleared, so loops and second halves of tests empty them first.
 */
#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/UIKit/Animation/CATransition.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Tests/Animation/AnimationTestSupport.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using CoreGraphics::CGAffineTransform;
using UIKit::AnimationValue;
using UIKit::UIColor;
using UIKit::UIView;
using Options = UIKit::UIView::AnimationOptions;
using KeyframeOptions = UIKit::UIView::KeyframeAnimationOptions;
using Kind = UIKit::Testing::AnimationLog::Kind;
using Strings = std::vector<std::string>;

using KeyframeAnimationTests = UIKit::Testing::AnimationTest;
using TransitionTests = UIKit::Testing::AnimationTest;

// A scale-up-and-back bounce: the transform goes out and returns, so its model value ends where
// it began, yet it animates; the centre is written with its own value and does not.
TEST_F(KeyframeAnimationTests, KeyFramesKeepTheirRelativeTimesValuesAndKeys) {
    // Both key frames write this same value back, which is no change, so "position" must not turn
    // up among the keys.
    const auto center = view->center();
    const auto scaled = CGAffineTransform::makeScale(1.2, 1.2);
    UIView::animateKeyframes(0.6, 0, KeyframeOptions::calculationModeCubicPaced(), [&] {
        UIView::addKeyframe(0, 0.5, [&] {
            view->setTransform(scaled);
            view->setCenter(center);
        });
        UIView::addKeyframe(0.5, 0.5, [&] {
            view->setTransform(CGAffineTransform::identity());
            view->setCenter(center);
        });
    }, note());

    // The model already holds the last key frame's value, although no time has passed.
    EXPECT_TRUE(view->transform().isIdentity());
    EXPECT_EQ(view->layer().animationKeys(), (Strings{"transform"}));
    const auto* transform = log.find(*view, "transform");
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(transform->kind, Kind::keyframes);
    EXPECT_EQ(transform->keyframeOptions, KeyframeOptions::calculationModeCubicPaced());
    const auto& frames = transform->keyframes();
    // Two key frames on one property make one animation with two stops, not two animations.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(std::pair(frames[0].relativeStartTime, frames[0].relativeDuration), std::pair(0.0, 0.5));
    EXPECT_EQ(frames[0].value, AnimationValue(scaled));
    EXPECT_EQ(std::pair(frames[1].relativeStartTime, frames[1].relativeDuration), std::pair(0.5, 0.5));
    EXPECT_EQ(frames[1].value, AnimationValue(CGAffineTransform::identity()));

    const auto& block = log.blocks().at(0);
    EXPECT_EQ(block.kind, Kind::keyframes);
    EXPECT_EQ(block.duration, 0.6);
    ASSERT_EQ(block.keyframes.size(), 2u);
    EXPECT_EQ(block.keyframes[1].relativeStartTime, 0.5);
    // A block's key frame lists its records by index into the log. Both key frames name the same
    // index, as they feed the one transform record.
    EXPECT_EQ(block.keyframes[0].records, block.keyframes[1].records);
    EXPECT_EQ(log.records().at(block.keyframes[0].records.at(0)).key, "transform");

    // Just short of the 0.6 seconds the completion stays silent; the last 0.01 brings it.
    pass(0.59);
    EXPECT_TRUE(heard.empty());
    pass(0.01);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST_F(KeyframeAnimationTests, KeyFrameTimesAreClampedToTheAnimationAndAChangeOutsideOneSpansIt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double start, duration;
        double wantStart, wantDuration;
    };
    // Times are fractions of the whole animation. A start of -1 moves to 0 and keeps its 0.5; 0.8
    // with 0.5 would end at 1.3, so only 0.2 is left; 1.5 moves to 1, leaving 0. NaN and a
    // negative duration become 0.
    const std::vector<Case> cases = {{0.25, 0.5, 0.25, 0.5}, {-1, 0.5, 0, 0.5}, {0.8, 0.5, 0.8, 0.2},
                                     {1.5, 1, 1, 0},         {nan, nan, 0, 0},   {0.2, -3, 0.2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.duration);
        log.clear();
        // Alternates between 0.5 and 1, because writing the value the view already has would
        // record nothing to look at.
        const double alpha = view->alpha() == 1 ? 0.5 : 1;
        UIView::animateKeyframes(1, 0, KeyframeOptions(), [&] {
            UIView::addKeyframe(c.start, c.duration, [&] { view->setAlpha(alpha); });
            // Changed in the block but in no key frame, and different in every round. It has to
            // get a single frame from 0 to 1.
            view->layer().setCornerRadius(view->layer().cornerRadius() + 1);
        });
        const auto& frames = log.find(*view, "opacity")->keyframes();
        ASSERT_EQ(frames.size(), 1u);
        // Compared with a tolerance, since 1 - 0.8 is not exactly 0.2 in floating point.
        EXPECT_DOUBLE_EQ(frames[0].relativeStartTime, c.wantStart);
        EXPECT_DOUBLE_EQ(frames[0].relativeDuration, c.wantDuration);
        const auto& whole = log.find(*view, "cornerRadius")->keyframes();
        ASSERT_EQ(whole.size(), 1u);
        EXPECT_EQ(std::pair(whole[0].relativeStartTime, whole[0].relativeDuration), std::pair(0.0, 1.0));
    }
}

TEST_F(KeyframeAnimationTests, AKeyFrameOutsideAKeyframeBlockJustRuns) {
    UIView::addKeyframe(0, 0.5, [&] { view->setAlpha(0.5); });
    EXPECT_EQ(view->alpha(), 0.5);
    EXPECT_TRUE(log.records().empty());

    // In a plain animation block the key frame's times are ignored and the change is recorded as a
    // basic animation of that block.
    UIView::animate(0.3, [&] { UIView::addKeyframe(0.5, 0.5, [&] { view->setAlpha(1); }); });
    ASSERT_NE(log.find(*view, "opacity"), nullptr);
    EXPECT_EQ(log.find(*view, "opacity")->kind, Kind::basic);
}

TEST_F(TransitionTests, ATransitionRecordsItsTypeAndOptionsAndSnapshotsItsContent) {
    // The content that changes while its parent makes the transition. It shows that the change is
    // not animated separately.
    auto label = UIKit::make<UIView>();
    view->addSubview(label);
    struct Case {
        Options options;
        std::string type;
        std::optional<std::string> subtype;
    };
    const std::vector<Case> cases = {
        {Options::transitionCrossDissolve(), "fade", std::nullopt},
        {Options::transitionFlipFromLeft() | Options::curveEaseIn(), "flip", "fromLeft"},
        {Options::transitionFlipFromBottom(), "flip", "fromBottom"},
        {Options::transitionCurlUp(), "pageCurl", std::nullopt},
        {Options::transitionCurlDown(), "pageUnCurl", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        log.clear();
        heard.clear();
        UIView::transition(*view, 0.2, c.options, [&] {
            // Each round flips the alpha, so the content really changes every time.
            label->setAlpha(label->alpha() == 1 ? 0.5 : 1);
            label->setBackgroundColor(UIColor::make(0, 0, label->alpha(), 1));
        }, note());

        // One record only, for the view itself: the label's new alpha and colour must not add
        // their own.
        ASSERT_EQ(log.records().size(), 1u);
        const auto& record = log.records()[0];
        EXPECT_EQ(record.kind, Kind::transition);
        EXPECT_TRUE(record.isOn(*view));
        EXPECT_EQ(record.key, "transition");
        EXPECT_EQ(record.options, c.options);
        EXPECT_EQ(record.duration, 0.2);
        ASSERT_NE(record.transition(), nullptr);
        EXPECT_EQ(record.transition()->type(), c.type);
        EXPECT_EQ(record.transition()->subtype(), c.subtype);
        EXPECT_EQ(view->layer().animationKeys(), (Strings{"transition"}));
        EXPECT_TRUE(label->layer().animationKeys().empty());
        // Lets the transition end, so that its completion is heard and the next round starts
        // without a running one.
        pass(0.2);
        EXPECT_EQ(heard, (std::vector<bool>{true}));
    }
    // The raw value a caller may pass for a cross dissolve alone.
    EXPECT_EQ(Options::transitionCrossDissolve().rawValue, 0x500000u);
}

TEST_F(TransitionTests, AnimatedContentAnimatesTheChangesAndNoTransitionTypeIsAPlainBlock) {
    UIView::transition(*view, 0.3, Options::transitionCrossDissolve() | Options::allowAnimatedContent(),
                       [&] { view->setAlpha(0.5); });
    // With animated content allowed, the change gets its own animation beside the transition, with
    // the same duration.
    EXPECT_EQ(view->layer().animationKeys(), (Strings{"transition", "opacity"}));
    EXPECT_EQ(log.find(*view, "opacity")->duration, 0.3);

    log.clear();
    // Clearing the log does not touch the layer, so the running animations are removed separately;
    // otherwise their keys would still be listed.
    view->layer().removeAllAnimations();
    // Without a transition type only the change itself is animated, as in an ordinary animation
    // block.
    UIView::transition(*view, 0.3, Options::transitionNone(), [&] { view->setAlpha(1); });
    EXPECT_EQ(view->layer().animationKeys(), (Strings{"opacity"}));
    EXPECT_EQ(log.blocks().at(0).kind, Kind::basic);
}

TEST_F(TransitionTests, ANewTransitionReplacesTheRunningOneAndDurationZeroRecordsNothing) {
    std::vector<bool> first;
    // A transition needs no changes: the block may be null, and it still starts and completes.
    UIView::transition(*view, 1, Options::transitionCrossDissolve(), nullptr, [&](bool f) { first.push_back(f); });
    UIView::transition(*view, 0.5, Options::transitionFlipFromRight(), nullptr, note());
    Dispatch::MainQueue::drain();
    // The replaced transition reports false as soon as the queue is drained, without waiting for
    // its full second.
    EXPECT_EQ(first, (std::vector<bool>{false}));
    pass(0.5);
    EXPECT_EQ(heard, (std::vector<bool>{true}));

    log.clear();
    heard.clear();
    // With no duration there is nothing to record, but the completion still comes and reports
    // true.
    UIView::transition(*view, 0, Options::transitionCrossDissolve(), [&] { view->setAlpha(0.2); }, note());
    EXPECT_TRUE(log.records().empty());
    Dispatch::MainQueue::drain();
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

} // namespace
