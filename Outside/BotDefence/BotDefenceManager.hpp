#pragma once

#include "Outside/BotDefence/BlockResponse.hpp"
#include "Outside/BotDefence/BotDefenceManagerDelegate.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/Values/AnyDictionary.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace UIKit {
class UIViewController;
}

namespace BotDefence {

class CaptchaViewController;

namespace detail {
struct ManagerAccess;
}

// The bot-defence client. It makes the headers every API request carries and a visitor
// identifier, reads the bot-defence layer's answers, and shows its captcha for a block. It makes
// no network call. Headers, visitor identifier and the block check may be used on any thread;
// the captcha on the main thread.
//
// The answer it recognises is a JSON object with a text "appId" and a text "action": "block" and
// "captcha" give those kinds, any other action gives none; a text "uuid" is kept.
class BotDefenceManager : public std::enable_shared_from_this<BotDefenceManager> {
public:
    using Callback = std::function<void()>;

    BotDefenceManager() = default;
    BotDefenceManager(const BotDefenceManager&) = delete;
    BotDefenceManager& operator=(const BotDefenceManager&) = delete;

    // The process's manager; none while the client is unavailable (BotDefence::Testing).
    static std::shared_ptr<BotDefenceManager> sharedInstance();

    // Held weakly.
    void setDelegate(std::weak_ptr<BotDefenceManagerDelegate> delegate);
    std::shared_ptr<BotDefenceManagerDelegate> delegate() const;

    // Starts for the application: the first start makes the visitor identifier and the headers,
    // and every start tells the delegate managerReady on the main queue. Any thread.
    void start(std::string_view appId);
    std::optional<std::string> appId() const;

    // Absent before the first start.
    std::optional<Foundation::AnyDictionary> httpHeaders() const;
    std::optional<std::string> vid() const;

    // The client's reading of a decoded answer; null for an answer that is not the layer's.
    std::shared_ptr<BlockResponse> checkError(const Foundation::AnyDictionary& response) const;

    // Presents the captcha for the answer over the controller (animated) and reports how it
    // ended through one of the callbacks, once the captcha has gone. One captcha at a time: a
    // second one, one over no controller, or one the controller cannot present (its view is in
    // no window, it already presents) fails at once. Empty callbacks are skipped. Main thread.
    void handle(std::shared_ptr<const BlockResponse> blockResponse,
                const std::shared_ptr<UIKit::UIViewController>& viewController, Callback success, Callback failure,
                Callback close);

    // The captcha waiting for the person, if any.
    std::shared_ptr<CaptchaViewController> presentedCaptcha() const;

private:
    friend struct detail::ManagerAccess;

    struct PendingCaptcha {
        std::shared_ptr<CaptchaViewController> controller;
        Callback success;
        Callback failure;
        Callback close;
    };

    // On the report queue when one is set, else at once on the calling thread.
    void report(Callback callback) const;

    mutable std::mutex mutex_;
    std::weak_ptr<BotDefenceManagerDelegate> delegate_;
    std::optional<std::string> appId_;
    std::optional<Foundation::AnyDictionary> headers_;
    std::optional<std::string> vid_;
    std::optional<Dispatch::DispatchQueue> reportQueue_;
    std::optional<PendingCaptcha> pending_;
};

} // namespace BotDefence
