#pragma once

namespace UIKit {

class UIGestureRecognizer;
class UITouch;

// Answers a recognizer's questions; held weakly. Every answer has the platform's default.
class UIGestureRecognizerDelegate {
public:
    virtual ~UIGestureRecognizerDelegate() = default;

    // Asked when the recognizer is about to leave the possible state; false makes it fail.
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
        (void)recognizer;
        return true;
    }
    // True lets both recognize for the same touches (either delegate may allow it).
    virtual bool gestureRecognizerShouldRecognizeSimultaneouslyWith(UIGestureRecognizer& recognizer,
                                                                    UIGestureRecognizer& other) {
        (void)recognizer;
        (void)other;
        return false;
    }
    // True makes `recognizer` wait for `other` to fail, as require(toFail:) does.
    virtual bool gestureRecognizerShouldRequireFailureOf(UIGestureRecognizer& recognizer, UIGestureRecognizer& other) {
        (void)recognizer;
        (void)other;
        return false;
    }
    // True makes `other` wait for `recognizer` to fail.
    virtual bool gestureRecognizerShouldBeRequiredToFailBy(UIGestureRecognizer& recognizer, UIGestureRecognizer& other) {
        (void)recognizer;
        (void)other;
        return false;
    }
    // Asked on touch down; false keeps the touch from the recognizer.
    virtual bool gestureRecognizerShouldReceive(UIGestureRecognizer& recognizer, const UITouch& touch) {
        (void)recognizer;
        (void)touch;
        return true;
    }
};

} // namespace UIKit
