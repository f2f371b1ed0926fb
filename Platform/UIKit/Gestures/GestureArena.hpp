#pragma once

#include "Platform/UIKit/Gestures/UIGestureRecognizerState.hpp"
#include "Platform/UIKit/View/UITouch.hpp"

#include <memory>
#include <vector>

namespace UIKit {
class UIEvent;
class UIGestureRecognizer;
class UIWindow;
} // namespace UIKit

namespace UIKit::detail {

// Where touches meet recognizers: which recognizers each touch was offered to, which recognizers
// are in play, and the rules that let a recognizer leave the possible state (failure
// requirements, exclusion, shouldBegin). One per process, main thread only.
class GestureArena {
public:
    static GestureArena& shared();

    // The window's delivery: hit-test on touch down, then each touch to its recognizers and
    // then, unless a recognition cancelled it there, to its hit view.
    void sendEvent(UIWindow& window, UIEvent& event);

    // From UIGestureRecognizer::setState when leaving possible for began or recognized.
    enum class Verdict { proceed, wait, fail };
    Verdict requestRecognition(UIGestureRecognizer& recognizer);
    // After a committed state change.
    void stateDidChange(UIGestureRecognizer& recognizer, UIGestureRecognizerState state);
    // The recognizer was detached from its view or turned off.
    void forget(UIGestureRecognizer& recognizer);
    // Resets recognizers that are done and have no touch down; runs at the end of each delivery
    // and after a state change made outside one (a timer).
    void settleIfIdle();

private:
    struct TouchRecord {
        std::weak_ptr<UITouch> touch;
        const UITouch* key = nullptr;
        std::vector<std::weak_ptr<UIGestureRecognizer>> recognizers;
        bool deliveredToView = false;
        bool cancelledInView = false;
    };

    TouchRecord* record(const UITouch& touch);
    TouchRecord& begin(const std::shared_ptr<UITouch>& touch, UIWindow& window, const UIEvent& event);
    bool isParticipant(const UIGestureRecognizer& recognizer) const;
    bool shareATouch(const UIGestureRecognizer& a, const UIGestureRecognizer& b) const;
    bool mayRecognizeTogether(UIGestureRecognizer& a, UIGestureRecognizer& b) const;
    // Whether `waiting` must wait for `required` to fail.
    bool requiresFailure(UIGestureRecognizer& waiting, UIGestureRecognizer& required) const;
    std::vector<std::shared_ptr<UIGestureRecognizer>> liveParticipants() const;
    void cancelTouchesInViews(UIGestureRecognizer& recognizer);
    void settle();

    std::vector<TouchRecord> records_;
    std::vector<std::weak_ptr<UIGestureRecognizer>> participants_;
    int deliveryDepth_ = 0;
    bool settling_ = false;
};

} // namespace UIKit::detail
