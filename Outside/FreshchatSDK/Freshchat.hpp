#pragma once

#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/UIKit/Application/UIApplicationState.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace UIKit {
class UIViewController;
}

namespace FreshchatSDK {

class FreshchatConfig;
class FreshchatUser;

// The chat SDK's main object. Every call is recorded, in order, with its arguments; the chat's
// state (configuration, user, user properties, push token) is kept in memory and nothing goes
// over the network. Main thread, as the vendor's SDK.
class Freshchat {
public:
    using Completion = std::function<void()>;
    using UserProperty = std::pair<std::string, std::string>;

    Freshchat() = default;
    Freshchat(const Freshchat&) = delete;
    Freshchat& operator=(const Freshchat&) = delete;

    // The process's object, made on first use.
    static const std::shared_ptr<Freshchat>& sharedInstance();

    // Starts the SDK with the configuration, which it keeps; a later call replaces it.
    void initWithConfig(const std::shared_ptr<FreshchatConfig>& config);
    // Registers the user object whose details the chat shows to the agents.
    void setUser(const std::shared_ptr<FreshchatUser>& user);
    // A key given again keeps its place and takes the new value.
    void setUserPropertyforKey(std::string_view key, std::string_view value);
    // Presents the conversations screen over the controller (animated). Nothing is presented
    // over no controller, or when the controller cannot present (it logs why).
    void showConversations(const std::shared_ptr<UIKit::UIViewController>& controller);
    // Forgets the user and its properties; the completion, when given, runs on the main queue.
    void resetUserWithCompletion(Completion completion = nullptr);
    // Kept as the bytes given, zero bytes included.
    void setPushRegistrationToken(const Foundation::Data& token);
    // True for the SDK's own pushes: a top-level text "source" holding "freshchat". Tests may
    // choose the answer instead (FreshchatSDK::Testing).
    bool isFreshchatNotification(const Foundation::AnyDictionary& payload) const;
    void handleRemoteNotification(const Foundation::AnyDictionary& payload, UIKit::UIApplicationState appState);

    // The state, for inspection.
    const std::shared_ptr<FreshchatConfig>& configuration() const { return configuration_; }
    const std::shared_ptr<FreshchatUser>& user() const { return user_; }
    const std::vector<UserProperty>& userProperties() const { return userProperties_; }
    const std::optional<Foundation::Data>& pushRegistrationToken() const { return pushRegistrationToken_; }

private:
    std::shared_ptr<FreshchatConfig> configuration_;
    std::shared_ptr<FreshchatUser> user_;
    std::vector<UserProperty> userProperties_;
    std::optional<Foundation::Data> pushRegistrationToken_;
};

} // namespace FreshchatSDK
