/*
 * Public calls go to the process-wide CallRecorder first and then act on the object's own members,
 * so a call is on record even when it has no further effect. The recorder has its own lock, but
 * the members here have none. Data also flows back from the recorder: isFreshchatNotification
 * takes its answer from there when a test has chosen one.
 */
#include "Outside/FreshchatSDK/Freshchat.hpp"

#include "Outside/FreshchatSDK/ConversationsViewController.hpp"
#include "Outside/FreshchatSDK/Detail/CallRecorder.hpp"
#include "Outside/FreshchatSDK/Detail/NotificationMarker.hpp"
#include "Outside/FreshchatSDK/FreshchatConfig.hpp"
#include "Outside/FreshchatSDK/FreshchatUser.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <algorithm>

namespace FreshchatSDK {

namespace {

constexpr std::string_view receiverType = "Freshchat";

// The call keeps the receiver type and selector as string views, so both must outlive the record;
// the callers here pass literals. The receiver is stored as an address only and is not kept alive.
void record(const Freshchat* receiver, std::string_view selector, std::vector<FreshchatCallArgument> arguments) {
    detail::CallRecorder::shared().record({receiverType, receiver, selector, std::move(arguments)});
}

} // namespace

const std::shared_ptr<Freshchat>& Freshchat::sharedInstance() {
    // Recorded on each lookup, not just the one that makes the object, and with a null receiver
    // because this is a class method.
    detail::CallRecorder::shared().record({receiverType, nullptr, "sharedInstance", {}});
    static const auto instance = std::make_shared<Freshchat>();
    return instance;
}

void Freshchat::initWithConfig(const std::shared_ptr<FreshchatConfig>& config) {
    record(this, "initWithConfig:", {FreshchatCallArgument::object("FreshchatConfig", config.get())});
    configuration_ = config;
}

void Freshchat::setUser(const std::shared_ptr<FreshchatUser>& user) {
    record(this, "setUser:", {FreshchatCallArgument::object("FreshchatUser", user.get())});
    user_ = user;
}

void Freshchat::setUserPropertyforKey(std::string_view key, std::string_view value) {
    record(this, "setUserPropertyforKey:withValue:", {key, value});
    // A linear search over a vector keeps the properties in the order they were first set, which a
    // sorted or hashed map would lose.
    const auto existing = std::find_if(userProperties_.begin(), userProperties_.end(),
                                       [key](const UserProperty& property) { return property.first == key; });
    if (existing != userProperties_.end()) {
        existing->second = std::string(value);
    } else {
        userProperties_.emplace_back(key, value);
    }
}

void Freshchat::showConversations(const std::shared_ptr<UIKit::UIViewController>& controller) {
    record(this, "showConversations:", {FreshchatCallArgument::object("UIViewController", controller.get())});
    if (controller) controller->present(UIKit::make<ConversationsViewController>(), true);
}

void Freshchat::resetUserWithCompletion(Completion completion) {
    // The completion is tested here, before the move below leaves it in an unspecified state. Only
    // its presence is recorded, as a Block or nil.
    record(this, "resetUserWithCompletion:",
           {completion ? FreshchatCallArgument(FreshchatCallArgument::Block{}) : FreshchatCallArgument::nil()});
    user_.reset();
    userProperties_.clear();
    // Queued rather than called, so the caller's code finishes first and the completion finds the
    // user and properties already cleared.
    if (completion) Dispatch::DispatchQueue::main().async(std::move(completion));
}

void Freshchat::setPushRegistrationToken(const Foundation::Data& token) {
    record(this, "setPushRegistrationToken:", {token});
    pushRegistrationToken_ = token;
}

bool Freshchat::isFreshchatNotification(const Foundation::AnyDictionary& payload) const {
    record(this, "isFreshchatNotification:", {payload});
    // A chosen answer wins over the payload, even an empty one. The payload has been recorded by
    // then in either case.
    if (const std::optional<bool> chosen = detail::CallRecorder::shared().notificationAnswer()) return *chosen;
    const Foundation::AnyValue* marker = payload.find(detail::notificationMarkerKey);
    // A value of another kind yields no text and so counts as no marker. The comparison is exact:
    // "freshchat" matches, "Freshchat" does not.
    const std::string* text = marker != nullptr ? marker->string() : nullptr;
    return text != nullptr && *text == detail::notificationMarkerValue;
}

void Freshchat::handleRemoteNotification(const Foundation::AnyDictionary& payload, UIKit::UIApplicationState appState) {
    record(this, "handleRemoteNotification:andAppstate:", {payload, appState});
}

} // namespace FreshchatSDK
