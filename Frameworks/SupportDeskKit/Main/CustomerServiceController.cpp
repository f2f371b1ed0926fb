/*
 * Puts the support chat on top of the Freshchat SDK by turning each request of the host into calls
 * on the two SDK objects held here. Construction only reads and stores the settings; initialize()
 * hands them to the SDK, so it belongs before the first presentChat(). Opening the chat passes
 * through updateUserProperties() and then shows the screen, while a push is first offered to the
 * SDK and handed over only if the SDK claims it.
 */
#include "Frameworks/SupportDeskKit/Main/CustomerServiceController.hpp"

#include "Frameworks/SupportDeskKit/Main/Detail/ChatSettings.hpp"
#include "Outside/FreshchatSDK/Freshchat.hpp"
#include "Outside/FreshchatSDK/FreshchatConfig.hpp"
#include "Outside/FreshchatSDK/FreshchatUser.hpp"
#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"

namespace SupportDeskKit {

namespace {

constexpr std::string_view userIdKey = "User Id";
constexpr std::string_view entryPointKey = "EntryPoint";
constexpr std::string_view platformKey = "platform";
constexpr std::string_view platformValue = "iOS";

} // namespace

const std::shared_ptr<CustomerServiceController>& CustomerServiceController::shared() {
    // A function-local static is built once, on the first call, even if threads race for it. The
    // settings are read at that moment, so the main bundle must already be in place.
    static const auto controller = std::make_shared<CustomerServiceController>();
    return controller;
}

std::shared_ptr<FreshchatSDK::Freshchat> CustomerServiceController::defaultFreshchat() {
    return FreshchatSDK::Freshchat::sharedInstance();
}

// Delegating keeps the defaults in order: the outer argument is evaluated before this one.
CustomerServiceController::CustomerServiceController(std::shared_ptr<FreshchatSDK::Freshchat> freshchat)
    : CustomerServiceController(std::move(freshchat), FreshchatSDK::FreshchatUser::sharedInstance()) {}

CustomerServiceController::CustomerServiceController(std::shared_ptr<FreshchatSDK::Freshchat> freshchat,
                                                     std::shared_ptr<FreshchatSDK::FreshchatUser> freshchatUser)
    : freshchat_(std::move(freshchat)), freshchatUser_(std::move(freshchatUser)) {
    // Tests the members, because the parameters have been moved from by now and would be null even
    // for good input.
    if (!freshchat_ || !freshchatUser_)
        Base::fatalError("CustomerServiceController needs a Freshchat and a FreshchatUser object");
    detail::ChatSettings settings = detail::ChatSettings::read(*Foundation::Bundle::main());
    appID_ = std::move(settings.appID);
    appKey_ = std::move(settings.appKey);
    domain_ = std::move(settings.domain);
}

CustomerServiceController::~CustomerServiceController() = default;

void CustomerServiceController::initialize() {
    // A new configuration is filled from the stored settings on every call. The domain is set
    // before initWithConfig(), which is the step that passes the configuration on.
    const auto config = std::make_shared<FreshchatSDK::FreshchatConfig>(appID_, appKey_);
    config->setDomain(domain_);
    config->setErrorLogsEnabled(true);
    freshchat_->initWithConfig(config);
}

void CustomerServiceController::presentChat(const std::shared_ptr<UIKit::UIViewController>& from,
                                            const std::optional<UserProperties>& userProperties,
                                            EntryPoint entryPoint) {
    // Goes first so that the SDK has the user and the entry point before its screen opens.
    updateUserProperties(userProperties, entryPoint);
    freshchat_->showConversations(from);
}

// The null completion means the caller is not told when the reset has finished.
void CustomerServiceController::resetUser() { freshchat_->resetUserWithCompletion(nullptr); }

void CustomerServiceController::setPushRegistrationToken(const Foundation::Data& token) {
    freshchat_->setPushRegistrationToken(token);
}

bool CustomerServiceController::attemptToHandleRemoteNotification(const Foundation::AnyDictionary& userInfo) {
    // Returning false leaves the push to the host's own handling.
    if (!freshchat_->isFreshchatNotification(userInfo)) return false;
    freshchat_->handleRemoteNotification(userInfo, UIKit::UIApplication::shared()->applicationState());
    return true;
}

void CustomerServiceController::updateUserProperties(const std::optional<UserProperties>& userProperties,
                                                     EntryPoint entryPoint) {
    // Without properties the SDK keeps whatever user it was given before; nothing is cleared here.
    if (userProperties) {
        // The whole name goes in as the first name, and the user object is filled before setUser()
        // passes it on.
        freshchatUser_->setFirstName(userProperties->name);
        freshchat_->setUser(freshchatUser_);
        freshchat_->setUserPropertyforKey(userIdKey, userProperties->id);
    }
    // Sent on every opening, with or without a user, so the entry point is that of the latest
    // opening.
    freshchat_->setUserPropertyforKey(entryPointKey, entryPoint.rawValue());
    freshchat_->setUserPropertyforKey(platformKey, platformValue);
}

} // namespace SupportDeskKit
