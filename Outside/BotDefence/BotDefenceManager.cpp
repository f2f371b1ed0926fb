/*
 * Keeps the client's state behind one mutex and leads a block from the decoded answer to the
 * captcha and its callbacks. The first start makes the visitor identifier and the headers,
 * checkError reads an answer, and handle presents the captcha and stores a pending entry, which
 * ManagerAccess::complete later takes out and reports. The delegate, the view controllers and the
 * callbacks are called with the mutex released, so they may call the manager again.
 */
#include "Outside/BotDefence/BotDefenceManager.hpp"

#include "Outside/BotDefence/CaptchaViewController.hpp"
#include "Outside/BotDefence/Detail/ManagerAccess.hpp"
#include "Platform/Dispatch/DispatchPrecondition.hpp"
#include "Platform/Foundation/Values/UUID.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <utility>

namespace BotDefence {

namespace {

constexpr std::string_view authorizationHeader = "X-BD-Authorization";

// Null both for a missing key and for a value that is not text, so callers need a single check.
const std::string* text(const Foundation::AnyDictionary& dictionary, std::string_view key) {
    const Foundation::AnyValue* value = dictionary.find(key);
    return value != nullptr ? value->string() : nullptr;
}

BlockType blockType(std::string_view action) {
    if (action == "block") return BlockType::block;
    if (action == "captcha") return BlockType::captcha;
    return BlockType::none;
}

} // namespace

std::shared_ptr<BotDefenceManager> BotDefenceManager::sharedInstance() {
    // Checked on each call: while unavailable the manager is hidden, but it keeps its state.
    return detail::clientAvailable().load() ? detail::processManager() : nullptr;
}

void BotDefenceManager::setDelegate(std::weak_ptr<BotDefenceManagerDelegate> delegate) {
    const std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

std::shared_ptr<BotDefenceManagerDelegate> BotDefenceManager::delegate() const {
    const std::lock_guard lock(mutex_);
    return delegate_.lock();
}

void BotDefenceManager::start(std::string_view appId) {
    {
        const std::lock_guard lock(mutex_);
        appId_ = std::string(appId);
        // The identifier and the headers are made only where absent, each on its own, so another
        // start replaces the application but keeps both. The header gets a UUID of its own, not
        // the visitor identifier.
        if (!vid_) vid_ = Foundation::UUID().uuidString();
        if (!headers_) {
            headers_ = Foundation::AnyDictionary{{authorizationHeader, "1:" + Foundation::UUID().uuidString()}};
        }
    }
    // The delegate is looked up when the news arrives, so one set meanwhile hears it.
    Dispatch::DispatchQueue::main().async([weak = weak_from_this()] {
        // The queued block does not keep the manager alive; if it has gone by then, the news is
        // dropped. The manager must be owned by a shared_ptr, or the weak pointer is empty from
        // the start.
        const auto self = weak.lock();
        if (!self) return;
        std::shared_ptr<BotDefenceManagerDelegate> delegate;
        std::optional<Foundation::AnyDictionary> headers;
        {
            const std::lock_guard lock(self->mutex_);
            delegate = self->delegate_.lock();
            headers = self->headers_;
        }
        if (delegate) delegate->managerReady(headers);
    });
}

std::optional<std::string> BotDefenceManager::appId() const {
    const std::lock_guard lock(mutex_);
    return appId_;
}

std::optional<Foundation::AnyDictionary> BotDefenceManager::httpHeaders() const {
    const std::lock_guard lock(mutex_);
    return headers_;
}

std::optional<std::string> BotDefenceManager::vid() const {
    const std::lock_guard lock(mutex_);
    return vid_;
}

std::shared_ptr<BlockResponse> BotDefenceManager::checkError(const Foundation::AnyDictionary& response) const {
    const std::string* appId = text(response, "appId");
    const std::string* action = text(response, "action");
    // Only these two texts are required. An unknown action still gives an answer, of type none,
    // and a missing uuid leaves that field empty.
    if (appId == nullptr || action == nullptr) return nullptr;
    auto answer = std::make_shared<BlockResponse>();
    answer->type = blockType(*action);
    answer->appId = *appId;
    if (const std::string* uuid = text(response, "uuid")) answer->uuid = *uuid;
    return answer;
}

void BotDefenceManager::handle(std::shared_ptr<const BlockResponse> blockResponse,
                               const std::shared_ptr<UIKit::UIViewController>& viewController, Callback success,
                               Callback failure, Callback close) {
    // The check for a pending captcha and its storing take the lock separately; staying on the
    // main queue keeps a handle call on another thread from coming in between.
    Dispatch::dispatchPrecondition(Dispatch::DispatchQueue::main());
    bool busy = false;
    {
        const std::lock_guard lock(mutex_);
        busy = pending_.has_value();
    }
    if (busy || !blockResponse || !viewController) return report(std::move(failure));

    auto captcha = UIKit::make<CaptchaViewController>(std::move(blockResponse));
    viewController->present(captcha, true);
    // A presenter still unset right after the call means the presentation was refused. Nothing is
    // pending yet, so a later handle is not blocked.
    if (captcha->presentingViewController() == nullptr) return report(std::move(failure));

    const std::lock_guard lock(mutex_);
    pending_ = PendingCaptcha{std::move(captcha), std::move(success), std::move(failure), std::move(close)};
}

std::shared_ptr<CaptchaViewController> BotDefenceManager::presentedCaptcha() const {
    const std::lock_guard lock(mutex_);
    return pending_ ? pending_->controller : nullptr;
}

void BotDefenceManager::report(Callback callback) const {
    if (!callback) return;
    std::optional<Dispatch::DispatchQueue> queue;
    {
        // Only the queue is copied under the lock; a callback run with it held could lock the same
        // mutex twice.
        const std::lock_guard lock(mutex_);
        queue = reportQueue_;
    }
    if (queue) {
        queue->async(std::move(callback));
    } else {
        callback();
    }
}

} // namespace BotDefence
