/*
 * Runs recognizesSingleTap over a table of gesture recognizers, expecting true only for tap
 * recognizers that need one tap with one finger.
 */
#include "LumoCore/Main/Utilities/UIGestureRecognizer+SingleTap.hpp"

#include "Platform/UIKit/Gestures/UILongPressGestureRecognizer.hpp"
#include "Platform/UIKit/Gestures/UIPanGestureRecognizer.hpp"
#include "Platform/UIKit/Gestures/UITapGestureRecognizer.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <gtest/gtest.h>

namespace LumoCore {
namespace {

// Returns the base type, so that taps fit in one table with the other kinds of recognizer.
std::shared_ptr<UIKit::UIGestureRecognizer> tap(int64_t taps, int64_t touches) {
    auto recognizer = UIKit::make<UIKit::UITapGestureRecognizer>();
    recognizer->setNumberOfTapsRequired(taps);
    recognizer->setNumberOfTouchesRequired(touches);
    return recognizer;
}

TEST(SingleTapTests, OnlyOneFingerOneTapRecognizersAnswerTrue) {
    // A subclass of the tap recognizer answers as one.
    class CountingTap : public UIKit::UITapGestureRecognizer {};
    // Each false row breaks one condition: the tap count, the finger count or the kind of
    // recognizer. The subclass sets neither count and relies on the tap recognizer's defaults of
    // one and one.
    const struct {
        const char* name;
        std::shared_ptr<UIKit::UIGestureRecognizer> recognizer;
        bool expected;
    } cases[] = {
        {"tap 1 x 1", tap(1, 1), true},
        {"double tap", tap(2, 1), false},
        {"two-finger tap", tap(1, 2), false},
        {"tap subclass", UIKit::make<CountingTap>(), true},
        {"long press", UIKit::make<UIKit::UILongPressGestureRecognizer>(), false},
        {"pan", UIKit::make<UIKit::UIPanGestureRecognizer>(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(recognizesSingleTap(*c.recognizer), c.expected) << c.name;
}

} // namespace
} // namespace LumoCore
