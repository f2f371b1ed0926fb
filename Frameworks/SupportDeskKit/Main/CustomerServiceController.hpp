#pragma once

#include "Frameworks/SupportDeskKit/Main/CustomerServiceControllerProtocol.hpp"

#include <memory>
#include <optional>
#include <string>

namespace FreshchatSDK {
class Freshchat;
class FreshchatUser;
} // namespace FreshchatSDK

namespace SupportDeskKit {

// The support chat over the vendor's SDK. The app's id, key and domain with the vendor are
// deployment settings, read from the main bundle's Info.plist when the controller is built
// (FreshchatAppID, FreshchatAppKey, FreshchatDomain); a missing one is logged as a fault, by
// name only, and the chat goes on with an empty text in its place. Keeps no state of its own:
// every call goes straight to the SDK on the caller's thread, which must be the main thread.
class CustomerServiceController final : public CustomerServiceControllerProtocol {
public:
    using EntryPoint = SupportDeskKit::EntryPoint;
    using UserProperties = SupportDeskKit::UserProperties;

    // The process's controller over the SDK's shared objects, built on first use.
    static const std::shared_ptr<CustomerServiceController>& shared();

    // Over the SDK's shared objects: Freshchat's first, then FreshchatUser's.
    explicit CustomerServiceController(
        std::shared_ptr<FreshchatSDK::Freshchat> freshchat = defaultFreshchat());
    // Neither object may be null.
    CustomerServiceController(std::shared_ptr<FreshchatSDK::Freshchat> freshchat,
                              std::shared_ptr<FreshchatSDK::FreshchatUser> freshchatUser);
    ~CustomerServiceController() override;
    CustomerServiceController(const CustomerServiceController&) = delete;
    CustomerServiceController& operator=(const CustomerServiceController&) = delete;

    // Always true.
    bool isFreshchatEnabled() const override { return true; }
    void initialize() override;
    void presentChat(const std::shared_ptr<UIKit::UIViewController>& from,
                     const std::optional<UserProperties>& userProperties, EntryPoint entryPoint) override;
    void resetUser() override;
    // The bytes go to the SDK unchanged (not hex-encoded).
    void setPushRegistrationToken(const Foundation::Data& token) override;
    // Asks the SDK whether the payload is the chat's; only then reads the application state and
    // hands the payload over with it.
    bool attemptToHandleRemoteNotification(const Foundation::AnyDictionary& userInfo) override;

private:
    static std::shared_ptr<FreshchatSDK::Freshchat> defaultFreshchat();
    void updateUserProperties(const std::optional<UserProperties>& userProperties, EntryPoint entryPoint);

    std::string appID_;
    std::string appKey_;
    std::string domain_;
    std::shared_ptr<FreshchatSDK::Freshchat> freshchat_;
    std::shared_ptr<FreshchatSDK::FreshchatUser> freshchatUser_;
};

} // namespace SupportDeskKit
