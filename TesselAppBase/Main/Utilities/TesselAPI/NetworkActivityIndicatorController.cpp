/*
 * Turns show and dismiss notifications into switching the network indicator on and off. Each
 * notification moves a mutex-guarded count up or down; when the count passes between zero and
 * positive, the new decision goes into an atomic flag and a task is submitted to apply it. The
 * count lives in a shared object apart from the controller: observers hold it weakly and tasks
 * strongly, so a task still queued when the controller goes away can finish.
 */
#include "TesselAppBase/Main/Utilities/TesselAPI/NetworkActivityIndicatorController.hpp"

#include "Outside/Endpointry/TesselAPI.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "TesselAppBase/Main/AppContext/NetworkActivityIndicatorDisplayable.hpp"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>

namespace TesselAppBase {

namespace detail {

struct NetworkActivityCount : std::enable_shared_from_this<NetworkActivityCount> {
    NetworkActivityCount(std::shared_ptr<NetworkActivityIndicatorDisplayable> displayable,
                         Dispatch::DispatchQueue updateQueue)
        : displayable(std::move(displayable)), updateQueue(std::move(updateQueue)) {}

    void increment() {
        const std::lock_guard guard(lock);
        ++activityCount;
        applyVisibilityRule();
    }

    void decrement() {
        const std::lock_guard guard(lock);
        // Going below zero would swallow a later show: from -1 the next increment gives 0, and the
        // indicator would stay off during a running request.
        if (activityCount <= 0) return;
        --activityCount;
        applyVisibilityRule();
    }

    // Under the lock.
    void applyVisibilityRule() {
        const bool wanted = activityCount > 0;
        // Counts of 0, 1, 2, 1, 0 submit two tasks, one on leaving zero and one on returning to
        // it. Relaxed order is enough here because the flag is written only under this lock.
        if (wanted == isNetworkActivityIndicatorVisible.load(std::memory_order_relaxed)) return;
        isNetworkActivityIndicatorVisible.store(wanted, std::memory_order_release);
        // Submitting under the lock puts the tasks in the queue in the order of the decisions. If
        // the count goes to 1 and back to 0 before the first task runs, both tasks apply false.
        // Capturing a shared pointer requires that the object was made by make_shared, as the
        // controller does.
        updateQueue.async([self = shared_from_this()] {
            self->displayable->setNetworkActivityIndicatorVisible(
                self->isNetworkActivityIndicatorVisible.load(std::memory_order_acquire));
        });
    }

    const std::shared_ptr<NetworkActivityIndicatorDisplayable> displayable;
    const Dispatch::DispatchQueue updateQueue;
    std::mutex lock;
    int64_t activityCount = 0;
    // Read by the update tasks without the lock.
    std::atomic<bool> isNetworkActivityIndicatorVisible{false};
};

} // namespace detail

NetworkActivityIndicatorController::NetworkActivityIndicatorController(
    std::shared_ptr<NetworkActivityIndicatorDisplayable> displayable,
    std::shared_ptr<Foundation::NotificationCenter> notificationCenter, Dispatch::DispatchQueue updateQueue)
    : count_(std::make_shared<detail::NetworkActivityCount>(std::move(displayable), std::move(updateQueue))),
      notificationCenter_(std::move(notificationCenter)) {
    // Weak, so that the blocks held by the notification center do not keep the count alive.
    const std::weak_ptr<detail::NetworkActivityCount> weak = count_;
    // With no queue given, the block runs on the thread that posts, which is why the count needs
    // its lock.
    tokens_.push_back(notificationCenter_->addObserver(Endpointry::TesselAPI::showNetworkActivityIndicatorEvent(), {},
                                                       std::nullopt, [weak](const Foundation::Notification&) {
                                                           if (auto count = weak.lock()) count->increment();
                                                       }));
    tokens_.push_back(notificationCenter_->addObserver(Endpointry::TesselAPI::dismissNetworkActivityIndicatorEvent(), {},
                                                       std::nullopt, [weak](const Foundation::Notification&) {
                                                           if (auto count = weak.lock()) count->decrement();
                                                       }));
}

NetworkActivityIndicatorController::~NetworkActivityIndicatorController() {
    // The center keeps block observers until they are removed, so dropping the tokens alone would
    // leave the blocks registered.
    for (const auto& token : tokens_) notificationCenter_->removeObserver(token);
}

const std::shared_ptr<NetworkActivityIndicatorDisplayable>&
NetworkActivityIndicatorController::networkActivityIndicatorDisplayable() const {
    return count_->displayable;
}

const Dispatch::DispatchQueue& NetworkActivityIndicatorController::updateQueue() const { return count_->updateQueue; }

} // namespace TesselAppBase
