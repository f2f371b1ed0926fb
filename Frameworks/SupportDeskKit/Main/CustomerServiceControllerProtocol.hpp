#pragma once

#include "Frameworks/SupportDeskKit/Main/EntryPoint.hpp"
#include "Frameworks/SupportDeskKit/Main/UserProperties.hpp"
#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/Foundation/Values/Data.hpp"

#include <memory>
#include <optional>

namespace UIKit {
class UIViewController;
}

namespace SupportDeskKit {

// The support chat as the host app holds it. Main thread.
class CustomerServiceControllerProtocol {
public:
    virtual ~CustomerServiceControllerProtocol() = default;

    virtual bool isFreshchatEnabled() const = 0;
    // Configures and starts the chat SDK; each call does it again.
    virtual void initialize() = 0;
    // Sends the user's details and the entry point, then shows the conversations over the
    // controller.
    virtual void presentChat(const std::shared_ptr<UIKit::UIViewController>& from,
                             const std::optional<UserProperties>& userProperties, EntryPoint entryPoint) = 0;
    // Forgets the chat user.
    virtual void resetUser() = 0;
    // The device's push token, as the platform gives it.
    virtual void setPushRegistrationToken(const Foundation::Data& token) = 0;
    // Hands a push that belongs to the chat to the SDK; true when it did.
    virtual bool attemptToHandleRemoteNotification(const Foundation::AnyDictionary& userInfo) = 0;
};

} // namespace SupportDeskKit
