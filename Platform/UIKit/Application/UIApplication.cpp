/*
 * Implements the application object, which mostly joins services kept elsewhere: the window
 * registry, the key window, action routing and the shared text size. URLs go through a replaceable
 * opener guarded by a mutex, and PendingOpen brings its answer back to the main queue. Changes of
 * text size and state must come on the main queue, and they tell the rest of the program through
 * the default notification centre. In both, the order of storing and posting decides what
 * observers read.
 */
#include "Platform/UIKit/Application/UIApplication.hpp"

#include "Platform/Dispatch/DispatchPrecondition.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/UIKit/Traits/ApplicationContentSizeCategory.hpp"
#include "Platform/UIKit/Application/ApplicationURLOpener.hpp"
#include "Platform/UIKit/Application/ApplicationWindowRegistry.hpp"
#include "Platform/UIKit/Application/XdgOpenURLOpener.hpp"
#include "Platform/UIKit/View/UIActionResponder.hpp"
#include "Platform/UIKit/Controls/UIActionRouting.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"
#include "Platform/UIKit/View/KeyWindow.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <utility>

namespace UIKit {

namespace {

// One open's completion: called once with the opener's answer, or with false when the opener
// drops its answer uncalled.
class PendingOpen {
public:
    explicit PendingOpen(std::function<void(bool)> completion) : completion_(std::move(completion)) {}
    // Runs when the last copy of the opener's answer closure is gone. After a real answer it does
    // nothing, because the flag is already set.
    ~PendingOpen() { deliver(false); }
    PendingOpen(const PendingOpen&) = delete;
    PendingOpen& operator=(const PendingOpen&) = delete;

    void deliver(bool opened) {
        // The answer may come on any thread, so the exchange picks one winner; only that call goes
        // on to move completion_ out.
        if (answered_.exchange(true)) return;
        if (!completion_) return;
        // Queued even when the answer comes on the main thread, so the completion doesn't run
        // inside open() itself.
        Dispatch::DispatchQueue::main().async([completion = std::move(completion_), opened] { completion(opened); });
    }

private:
    std::atomic<bool> answered_{false};
    std::function<void(bool)> completion_;
};

} // namespace

UIApplication::UIApplication(Key) : urlOpener_(std::make_shared<XdgOpenURLOpener>()) {}

UIApplication::~UIApplication() = default;

const std::shared_ptr<UIApplication>& UIApplication::shared() {
    // Key is private to the class, so other code can't build a second application. The static is
    // set up once, even when several threads ask first.
    static const std::shared_ptr<UIApplication> application = make<UIApplication>(Key{});
    return application;
}

std::vector<std::shared_ptr<UIWindow>> UIApplication::windows() const { return detail::ApplicationWindowRegistry::windows(); }

std::shared_ptr<UIWindow> UIApplication::keyWindow() const { return detail::keyWindow(); }

bool UIApplication::sendAction(const Selector& action, UIResponder* target, UIResponder* sender,
                               const UIEvent* event) {
    // Without a target the routing picks the receiver; with one, only that target is asked, and
    // the action doesn't travel up its responder chain.
    if (target == nullptr) return UIActionRouting::sendToFirstResponder(action, sender, event);
    // Held, so that the receiver stays alive while it performs.
    const std::shared_ptr<UIResponder> held = target->weak_from_this().lock();
    auto* receiver = dynamic_cast<UIActionResponder*>(target);
    // A responder that isn't a UIActionResponder can't take actions, so the caller gets false,
    // just as for a refusal.
    if (receiver == nullptr || !receiver->canPerformAction(action, sender)) return false;
    receiver->performAction(action, sender, event);
    return true;
}

// Returns a shared copy, so callers use the opener outside the lock and it stays alive even if
// another one is set meanwhile.
std::shared_ptr<ApplicationURLOpener> UIApplication::urlOpener() const {
    const std::lock_guard lock(openerMutex_);
    return urlOpener_;
}

void UIApplication::setURLOpener(std::shared_ptr<ApplicationURLOpener> opener) {
    // Null brings back the default opener, so urlOpener_ is never empty and callers needn't check.
    if (!opener) opener = std::make_shared<XdgOpenURLOpener>();
    const std::lock_guard lock(openerMutex_);
    urlOpener_ = std::move(opener);
}

bool UIApplication::canOpenURL(const Foundation::URL& url) const { return urlOpener()->canOpen(url).value_or(false); }

void UIApplication::open(const Foundation::URL& url, const OpenExternalURLOptions& options,
                         std::function<void(bool success)> completionHandler) {
    // Shared because std::function needs a copyable closure while PendingOpen can't be copied; all
    // copies of the answer lead to this one object.
    auto pending = std::make_shared<PendingOpen>(std::move(completionHandler));
    urlOpener()->open(url, options, [pending](std::optional<bool> opened) { pending->deliver(opened.value_or(false)); });
}

UIContentSizeCategory UIApplication::preferredContentSizeCategory() const {
    return detail::applicationContentSizeCategory();
}

void UIApplication::setPreferredContentSizeCategory(UIContentSizeCategory category) {
    Dispatch::dispatchPrecondition(Dispatch::DispatchQueue::main());
    // Setting the current category again changes no traits and posts nothing.
    if (category == UIContentSizeCategory::unspecified || category == detail::applicationContentSizeCategory()) return;
    // Stored before the windows and observers hear of it, so that anyone who asks during the
    // change gets the new category.
    detail::setApplicationContentSizeCategory(category);
    const UITraitCollection changed{.preferredContentSizeCategory = category};
    // The list is a snapshot that holds its windows, so a window opened or closed by a trait
    // change doesn't disturb the loop.
    for (const auto& window : windows()) {
        // The new category is laid over the window's existing traits, so its other traits stay.
        window->setEnvironmentTraits(UITraitCollection::traitsFrom({window->environmentTraits(), changed}));
    }
    Foundation::AnyValue::Dictionary userInfo;
    userInfo.set(UIContentSizeCategory::newValueUserInfoKey(), category.rawValue());
    // Posted last, when the windows already carry the new traits.
    Foundation::NotificationCenter::default_()->post(UIContentSizeCategory::didChangeNotification(),
                                                     std::static_pointer_cast<UIApplication>(shared_from_this()),
                                                     std::move(userInfo));
}

// Walks one step at a time until the target is reached. From active to background it posts
// willResignActive, passes through inactive, and posts didEnterBackground; the way back to active
// posts willEnterForeground and then didBecomeActive. Asking for the current state posts nothing.
void UIApplication::moveState(State target) {
    Dispatch::dispatchPrecondition(Dispatch::DispatchQueue::main());
    // Another value would have no step that leads to it, and the loop below would not end.
    if (target != State::active && target != State::inactive && target != State::background) return;
    const std::shared_ptr<UIApplication> self = std::static_pointer_cast<UIApplication>(shared_from_this());
    const auto& center = Foundation::NotificationCenter::default_();
    // The platform's steps: active and background meet only through inactive.
    while (applicationState() != target) {
        switch (applicationState()) {
        case State::active:
            // Posted before the store, so observers still read active.
            center->post(willResignActiveNotification(), self);
            state_.store(State::inactive, std::memory_order_release);
            break;
        case State::inactive:
            if (target == State::active) {
                // Stored before the post, so observers already read active.
                state_.store(State::active, std::memory_order_release);
                center->post(didBecomeActiveNotification(), self);
            } else {
                // Reached only on the way to background, since a target of inactive has already
                // ended the loop.
                state_.store(State::background, std::memory_order_release);
                center->post(didEnterBackgroundNotification(), self);
            }
            break;
        case State::background:
            center->post(willEnterForegroundNotification(), self);
            state_.store(State::inactive, std::memory_order_release);
            break;
        }
    }
}

const Foundation::NotificationName& UIApplication::didBecomeActiveNotification() {
    // Built on first use and returned by reference, so every call gives the same object; the other
    // three names work the same way.
    static const Foundation::NotificationName name("UIApplicationDidBecomeActiveNotification");
    return name;
}

const Foundation::NotificationName& UIApplication::willResignActiveNotification() {
    static const Foundation::NotificationName name("UIApplicationWillResignActiveNotification");
    return name;
}

const Foundation::NotificationName& UIApplication::didEnterBackgroundNotification() {
    static const Foundation::NotificationName name("UIApplicationDidEnterBackgroundNotification");
    return name;
}

const Foundation::NotificationName& UIApplication::willEnterForegroundNotification() {
    static const Foundation::NotificationName name("UIApplicationWillEnterForegroundNotification");
    return name;
}

} // namespace UIKit
