#include "Platform/UIKit/Testing/KeyboardTesting.hpp"

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchPrecondition.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace UIKit::Testing {

namespace {

struct ShownKeyboard {
    std::weak_ptr<const UIResponder> window;
    const UIWindow* address;
    CoreGraphics::CGRect frame;
};

std::vector<ShownKeyboard>& shownKeyboards() {
    static std::vector<ShownKeyboard> keyboards;
    return keyboards;
}

ShownKeyboard* shownOn(const UIWindow& window) {
    auto& keyboards = shownKeyboards();
    std::erase_if(keyboards, [](const ShownKeyboard& k) { return k.window.expired(); });
    auto found = std::find_if(keyboards.begin(), keyboards.end(),
                              [&](const ShownKeyboard& k) { return k.address == &window; });
    return found == keyboards.end() ? nullptr : &*found;
}

Foundation::AnyValue rectValue(const CoreGraphics::CGRect& rect) {
    return Foundation::AnyValue::opaque(std::make_shared<const CoreGraphics::CGRect>(rect));
}

void post(const CoreGraphics::CGRect& begin, const CoreGraphics::CGRect& end, const KeyboardAnimation& animation,
          const Foundation::NotificationName& willShowOrHide, const Foundation::NotificationName& didShowOrHide) {
    Foundation::AnyValue::Dictionary userInfo;
    userInfo.set(UIResponder::keyboardFrameBeginUserInfoKey(), rectValue(begin));
    userInfo.set(UIResponder::keyboardFrameEndUserInfoKey(), rectValue(end));
    userInfo.set(UIResponder::keyboardAnimationDurationUserInfoKey(), animation.duration);
    userInfo.set(UIResponder::keyboardAnimationCurveUserInfoKey(), static_cast<int64_t>(animation.curve));
    userInfo.set(UIResponder::keyboardIsLocalUserInfoKey(), true);

    const auto& center = Foundation::NotificationCenter::default_();
    center->post(UIResponder::keyboardWillChangeFrameNotification(), userInfo);
    center->post(willShowOrHide, userInfo);

    const double delay = std::max(0.0, animation.duration);
    Dispatch::DispatchQueue::main().asyncAfter(
        Dispatch::Clock::now() + delay, [userInfo = std::move(userInfo), didShowOrHide] {
            const auto& defaultCenter = Foundation::NotificationCenter::default_();
            defaultCenter->post(UIResponder::keyboardDidChangeFrameNotification(), userInfo);
            defaultCenter->post(didShowOrHide, userInfo);
        });
}

CoreGraphics::CGRect restingFrame(const UIWindow& window, CoreGraphics::CGFloat height) {
    const CoreGraphics::CGRect frame = window.frame();
    return {frame.origin.x, frame.origin.y + frame.size.height, frame.size.width, height};
}

} // namespace

void showKeyboard(UIWindow& window, CoreGraphics::CGFloat height, KeyboardAnimation animation) {
    Dispatch::dispatchPrecondition(Dispatch::DispatchQueue::main());
    height = std::max<CoreGraphics::CGFloat>(0, height);
    const CoreGraphics::CGRect below = restingFrame(window, height);
    const CoreGraphics::CGRect end{below.origin.x, below.origin.y - height, below.size.width, height};

    CoreGraphics::CGRect begin = below;
    if (ShownKeyboard* shown = shownOn(window)) {
        begin = shown->frame;
        shown->frame = end;
    } else {
        shownKeyboards().push_back({window.weak_from_this(), &window, end});
    }
    post(begin, end, animation, UIResponder::keyboardWillShowNotification(), UIResponder::keyboardDidShowNotification());
}

void hideKeyboard(UIWindow& window, KeyboardAnimation animation) {
    Dispatch::dispatchPrecondition(Dispatch::DispatchQueue::main());
    ShownKeyboard* shown = shownOn(window);
    if (shown == nullptr) return;
    const CoreGraphics::CGRect begin = shown->frame;
    const CoreGraphics::CGRect end = restingFrame(window, begin.size.height);
    std::erase_if(shownKeyboards(), [&](const ShownKeyboard& k) { return k.address == &window; });
    post(begin, end, animation, UIResponder::keyboardWillHideNotification(), UIResponder::keyboardDidHideNotification());
}

std::optional<CoreGraphics::CGRect> keyboardFrame(const UIWindow& window) {
    if (const ShownKeyboard* shown = shownOn(window)) return shown->frame;
    return std::nullopt;
}

} // namespace UIKit::Testing
