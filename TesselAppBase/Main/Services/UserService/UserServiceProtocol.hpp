#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Entityset/Empty.hpp"
#include "Outside/Entityset/PrivateUser.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "TesselAppBase/Main/Services/UserService/UserServiceError.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace TesselAppBase {

// The signed-in user, always with the administrator's analytics overrides laid over it.
class UserServiceProtocol {
public:
    using UserCompletion = std::function<void(Base::Result<Entityset::PrivateUser, Endpointry::NetworkError>)>;
    using UserHandler = std::function<void(const std::optional<Entityset::PrivateUser>&)>;
    // A null image: the user has no CDN picture.
    using ImageCompletion = std::function<void(Base::Result<UIKit::UIImageRef, UserServiceError>)>;
    using ValidationCompletion = std::function<void(Base::Result<Entityset::Empty, Endpointry::NetworkError>)>;

    virtual ~UserServiceProtocol() = default;
    UserServiceProtocol(const UserServiceProtocol&) = delete;
    UserServiceProtocol& operator=(const UserServiceProtocol&) = delete;

    virtual void refreshCurrentUser(UserCompletion completion) = 0;
    virtual std::optional<Entityset::PrivateUser> getCurrentUser() const = 0;
    // Calls the handler at once with the current user, then whenever it changes.
    [[nodiscard]] virtual std::shared_ptr<Storehold::HandlerToken> observeCurrentUser(UserHandler handler) = 0;
    virtual void fetchProfileImageForCurrentUser(CoreGraphics::CGSize preferredSize, ImageCompletion completion) = 0;
    virtual std::shared_ptr<Endpointry::Request> validateKitovaId(std::string kitovaId,
                                                                  ValidationCompletion completion) = 0;

protected:
    UserServiceProtocol() = default;
};

} // namespace TesselAppBase
