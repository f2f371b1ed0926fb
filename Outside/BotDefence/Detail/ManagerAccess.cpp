/*
 * Gives access to the manager's private state and ends a pending captcha with a chosen outcome.
 * The writes take the manager's own mutex, while the delegate and the callbacks are called after
 * it is released. The function complete is the counterpart of BotDefenceManager::handle and needs
 * a captcha that handle has stored.
 */
#include "Outside/BotDefence/Detail/ManagerAccess.hpp"

#include "Outside/BotDefence/CaptchaViewController.hpp"
#include "Platform/Dispatch/DispatchPrecondition.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <utility>

namespace BotDefence::detail {

std::atomic<bool>& clientAvailable() {
    static std::atomic<bool> available{true};
    return available;
}

const std::shared_ptr<BotDefenceManager>& processManager() {
    // Made at the first call, once even when several threads call together.
    static const auto instance = std::make_shared<BotDefenceManager>();
    return instance;
}

void ManagerAccess::reset(BotDefenceManager& manager) {
    // Pending callbacks are dropped without being called, and a captcha on screen is not
    // dismissed.
    const std::lock_guard lock(manager.mutex_);
    manager.delegate_.reset();
    manager.appId_.reset();
    manager.headers_.reset();
    manager.vid_.reset();
    manager.reportQueue_.reset();
    manager.pending_.reset();
}

void ManagerAccess::setHeaders(BotDefenceManager& manager, std::optional<Foundation::AnyDictionary> headers) {
    std::shared_ptr<BotDefenceManagerDelegate> delegate;
    {
        const std::lock_guard lock(manager.mutex_);
        // Copied, not moved, because the delegate is given the same value below.
        manager.headers_ = headers;
        delegate = manager.delegate_.lock();
    }
    if (delegate) delegate->newHeaders(headers);
}

void ManagerAccess::setVid(BotDefenceManager& manager, std::optional<std::string> vid) {
    const std::lock_guard lock(manager.mutex_);
    manager.vid_ = std::move(vid);
}

void ManagerAccess::setReportQueue(BotDefenceManager& manager, std::optional<Dispatch::DispatchQueue> queue) {
    const std::lock_guard lock(manager.mutex_);
    manager.reportQueue_ = std::move(queue);
}

bool ManagerAccess::complete(const std::shared_ptr<BotDefenceManager>& manager, Outcome outcome) {
    Dispatch::dispatchPrecondition(Dispatch::DispatchQueue::main());
    BotDefenceManager::PendingCaptcha pending;
    {
        const std::lock_guard lock(manager->mutex_);
        // A person can only answer a captcha that is on screen.
        if (!manager->pending_ || manager->pending_->controller->isBeingPresented()) return false;
        pending = std::move(*manager->pending_);
        // A moved-from optional still counts as holding a value, so without the reset handle would
        // go on seeing a pending captcha and fail.
        manager->pending_.reset();
    }
    // One callback is taken; the other two are destroyed unused with the local entry.
    BotDefenceManager::Callback callback = outcome == Outcome::success   ? std::move(pending.success)
                                           : outcome == Outcome::failure ? std::move(pending.failure)
                                                                         : std::move(pending.close);
    const std::shared_ptr<CaptchaViewController>& captcha = pending.controller;
    // The completion holds the manager by shared_ptr, which keeps it alive until the dismissal
    // ends. True therefore means the outcome was accepted, not that its callback has run.
    if (captcha->presentingViewController()) {
        // Reported once the captcha has gone, so that the screen below can present again.
        captcha->dismiss(true, [manager, callback = std::move(callback)]() mutable { manager->report(std::move(callback)); });
        return true;
    }
    // The screen it was shown over is gone: take the captcha off the window.
    if (const auto view = captcha->viewIfLoaded()) {
        // The container around the captcha's view is removed, and the view goes with it.
        if (const auto container = view->superview()) container->removeFromSuperview();
    }
    manager->report(std::move(callback));
    return true;
}

} // namespace BotDefence::detail
