#pragma once

#include "Platform/Foundation/Notifications/NotificationName.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/UIKit/Application/UIApplicationOpenExternalURLOptionsKey.hpp"
#include "Platform/UIKit/Application/UIApplicationState.hpp"
#include "Platform/UIKit/View/Selector.hpp"
#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"
#include "Platform/UIKit/View/UIResponder.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace UIKit {

class ApplicationURLOpener;
class UIEvent;
class UIWindow;

namespace detail {
struct ApplicationTestingAccess;
struct ApplicationStateReadAccess;
}

// The process's application object: its windows, its state, the badge, link opening and the
// user's text size. The last responder of the chain. Built on first use; the state, the text
// size and the URL opener are moved by UIKit::Testing (or a host). Main thread only, except the
// state, badge and network activity flag, which any thread may read and write.
class UIApplication : public UIResponder {
    struct Key {
        explicit Key() = default;
    };

public:
    using State = UIApplicationState;
    using OpenExternalURLOptionsKey = UIApplicationOpenExternalURLOptionsKey;
    using OpenExternalURLOptions = UIApplicationOpenExternalURLOptions;

    explicit UIApplication(Key);
    ~UIApplication() override;

    static const std::shared_ptr<UIApplication>& shared();

    // The windows that exist, in order of creation.
    std::vector<std::shared_ptr<UIWindow>> windows() const;
    std::shared_ptr<UIWindow> keyWindow() const;

    // Active until moved. Each read is counted for UIKit::Testing::applicationStateReadCount().
    State applicationState() const {
        stateReads_.fetch_add(1, std::memory_order_relaxed);
        return state_.load(std::memory_order_acquire);
    }

    int64_t applicationIconBadgeNumber() const { return badgeNumber_.load(std::memory_order_relaxed); }
    void setApplicationIconBadgeNumber(int64_t number) { badgeNumber_.store(number, std::memory_order_relaxed); }

    bool isNetworkActivityIndicatorVisible() const { return networkActivityVisible_.load(std::memory_order_relaxed); }
    void setNetworkActivityIndicatorVisible(bool visible) {
        networkActivityVisible_.store(visible, std::memory_order_relaxed);
    }

    // Sends the action to the target when it answers it (a UIActionResponder that can perform
    // it); with no target, to the first responder that answers it, through
    // UIActionRouting::sendToFirstResponder. True when a receiver performed it.
    bool sendAction(const Selector& action, UIResponder* target, UIResponder* sender, const UIEvent* event);

    // Through the URL opener; an opener without an answer gives false.
    bool canOpenURL(const Foundation::URL& url) const;
    // The completion hears whether the URL opened, on the main queue, later; false when the
    // opener gives no answer.
    void open(const Foundation::URL& url, const OpenExternalURLOptions& options = {},
              std::function<void(bool success)> completionHandler = nullptr);

    // Large until changed; a change reaches every window's traits, then posts
    // UIContentSizeCategory::didChangeNotification().
    UIContentSizeCategory preferredContentSizeCategory() const;

    // Posted on the default centre, with the application as sender and on the main thread, as
    // the state moves. A "will" one is posted before the state changes, a "did" one after.
    static const Foundation::NotificationName& didBecomeActiveNotification();
    static const Foundation::NotificationName& willResignActiveNotification();
    static const Foundation::NotificationName& didEnterBackgroundNotification();
    static const Foundation::NotificationName& willEnterForegroundNotification();

private:
    friend struct detail::ApplicationTestingAccess;
    friend struct detail::ApplicationStateReadAccess;

    std::shared_ptr<ApplicationURLOpener> urlOpener() const;
    void setURLOpener(std::shared_ptr<ApplicationURLOpener> opener);
    void moveState(State target);
    void setPreferredContentSizeCategory(UIContentSizeCategory category);

    std::atomic<State> state_{State::active};
    mutable std::atomic<std::uint64_t> stateReads_{0};
    std::atomic<int64_t> badgeNumber_{0};
    std::atomic<bool> networkActivityVisible_{false};
    mutable std::mutex openerMutex_;
    std::shared_ptr<ApplicationURLOpener> urlOpener_;
};

} // namespace UIKit
