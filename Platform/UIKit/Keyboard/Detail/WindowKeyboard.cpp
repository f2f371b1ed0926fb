/*
 * Keeps an up-or-down record for each window in one process-wide list and announces every move
 * through the notification centre. Focus changes and window resizes arrive at followFirstResponder
 * and windowFrameDidChange, which compare the record with what is wanted and go on to show or
 * hide. Those two change the record first and post afterwards, so an observer that asks for the
 * frame already gets the new state. The list has no lock, and show and hide insist on the main
 * queue.
 */
#include "Platform/UIKit/Keyboard/Detail/WindowKeyboard.hpp"

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchPrecondition.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/UIKit/Controls/UITextField.hpp"
#include "Platform/UIKit/Controls/UITextView.hpp"
#include "Platform/UIKit/Keyboard/Detail/KeyboardHeight.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace UIKit::detail {

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

// A window is looked up by its address, and the weak pointer tells when that address has stopped
// meaning the same window. `frame` counts only while `up` is true: hide leaves the last one in
// place.
struct KeyboardState {
    std::weak_ptr<const UIResponder> window;
    const UIWindow* address = nullptr;
    bool up = false;
    CGRect frame;
    // A height a test asked for, kept over size changes; the standard one otherwise.
    std::optional<CGFloat> fixedHeight;
};

std::vector<KeyboardState>& states() {
    static std::vector<KeyboardState> list;
    return list;
}

KeyboardState* stateOf(const UIWindow& window) {
    auto& list = states();
    // Dead windows go first, so that a new window allocated at a freed address does not inherit
    // the old one's keyboard. Erasing and appending move the elements, so a pointer from here is
    // good only until the next lookup.
    std::erase_if(list, [](const KeyboardState& state) { return state.window.expired(); });
    const auto found = std::find_if(list.begin(), list.end(), [&](const KeyboardState& state) { return state.address == &window; });
    return found == list.end() ? nullptr : &*found;
}

KeyboardState& ensureStateOf(UIWindow& window) {
    if (KeyboardState* state = stateOf(window)) return *state;
    KeyboardState& added = states().emplace_back();
    added.window = window.weak_from_this();
    added.address = &window;
    return added;
}

bool takesText(const UIResponder* responder) {
    // A null responder fails both casts and so takes no text.
    if (dynamic_cast<const UITextField*>(responder) != nullptr) return true;
    const auto* textView = dynamic_cast<const UITextView*>(responder);
    return textView != nullptr && textView->isEditable();
}

CGRect restingFrame(const UIWindow& window, CGFloat height) {
    const CGRect frame = window.frame();
    return {frame.origin.x, frame.maxY(), frame.size.width, height};
}

CGRect upFrame(const UIWindow& window, CGFloat height) {
    const CGRect frame = window.frame();
    // In a window at y 0 that is 844 high, a keyboard of 336 has its top at 508 when up and at 844
    // when resting.
    return {frame.origin.x, frame.maxY() - height, frame.size.width, height};
}

CGFloat heightFor(const UIWindow& window, std::optional<CGFloat> height) {
    return std::max<CGFloat>(0, height.value_or(keyboardHeight(window.traitCollection(), window.bounds().size)));
}

Foundation::AnyValue rectValue(const CGRect& rect) {
    return Foundation::AnyValue::opaque(std::make_shared<const CGRect>(rect));
}

void post(const CGRect& begin, const CGRect& end, double duration, UIViewAnimationCurve curve,
          const Foundation::NotificationName& willShowOrHide, const Foundation::NotificationName& didShowOrHide) {
    Foundation::AnyValue::Dictionary userInfo;
    userInfo.set(UIResponder::keyboardFrameBeginUserInfoKey(), rectValue(begin));
    userInfo.set(UIResponder::keyboardFrameEndUserInfoKey(), rectValue(end));
    userInfo.set(UIResponder::keyboardAnimationDurationUserInfoKey(), duration);
    userInfo.set(UIResponder::keyboardAnimationCurveUserInfoKey(), static_cast<int64_t>(curve));
    userInfo.set(UIResponder::keyboardIsLocalUserInfoKey(), true);

    const auto& center = Foundation::NotificationCenter::default_();
    center->post(UIResponder::keyboardWillChangeFrameNotification(), userInfo);
    center->post(willShowOrHide, userInfo);

    // The user info moves into the closure only here, after its last use above. A negative
    // duration counts as zero.
    Dispatch::DispatchQueue::main().asyncAfter(
        Dispatch::Clock::now() + std::max(0.0, duration), [userInfo = std::move(userInfo), didShowOrHide] {
            const auto& defaultCenter = Foundation::NotificationCenter::default_();
            defaultCenter->post(UIResponder::keyboardDidChangeFrameNotification(), userInfo);
            defaultCenter->post(didShowOrHide, userInfo);
        });
}

} // namespace

std::optional<CGRect> WindowKeyboard::frame(const UIWindow& window) {
    const KeyboardState* state = stateOf(window);
    if (state == nullptr || !state->up) return std::nullopt;
    return state->frame;
}

void WindowKeyboard::show(UIWindow& window, std::optional<CGFloat> height, double duration, UIViewAnimationCurve curve) {
    Dispatch::dispatchPrecondition(Dispatch::DispatchQueue::main());
    KeyboardState& state = ensureStateOf(window);
    const CGFloat shownHeight = heightFor(window, height);
    const CGRect end = upFrame(window, shownHeight);
    const CGRect begin = state.up ? state.frame : restingFrame(window, shownHeight);
    // Stored even when the keyboard does not move: asking for 336 on a portrait phone already
    // showing the standard 336 posts nothing, yet a later rotation then keeps 336 instead of
    // taking 209.
    state.fixedHeight = height;
    if (state.up && begin == end) return;
    state.up = true;
    state.frame = end;
    post(begin, end, duration, curve, UIResponder::keyboardWillShowNotification(), UIResponder::keyboardDidShowNotification());
}

void WindowKeyboard::hide(UIWindow& window, double duration, UIViewAnimationCurve curve) {
    Dispatch::dispatchPrecondition(Dispatch::DispatchQueue::main());
    KeyboardState* state = stateOf(window);
    if (state == nullptr || !state->up) return;
    // The keyboard slides down at the height it had, so a height set by a test is kept for the way
    // out.
    const CGRect begin = state->frame;
    state->up = false;
    state->fixedHeight.reset();
    post(begin, restingFrame(window, begin.size.height), duration, curve, UIResponder::keyboardWillHideNotification(),
         UIResponder::keyboardDidHideNotification());
}

void WindowKeyboard::followFirstResponder(UIWindow& window) {
    const KeyboardState* state = stateOf(window);
    const bool up = state != nullptr && state->up;
    const bool wanted = window.isKeyWindow() && takesText(window.firstResponder().get());
    if (wanted && !up) {
        show(window, std::nullopt, standardDuration, standardCurve);
    } else if (!wanted && up) {
        hide(window, standardDuration, standardCurve);
    }
}

void WindowKeyboard::windowFrameDidChange(UIWindow& window) {
    const KeyboardState* state = stateOf(window);
    if (state == nullptr || !state->up) return;
    const CGRect end = upFrame(window, heightFor(window, state->fixedHeight));
    if (end == state->frame) return;
    // Passed on as an optional, not as the resolved number, so that a standard keyboard stays
    // standard and is measured again at the next size change.
    const std::optional<CGFloat> fixedHeight = state->fixedHeight;
    show(window, fixedHeight, UIWindow::sizeTransitionDuration, standardCurve);
}

} // namespace UIKit::detail
