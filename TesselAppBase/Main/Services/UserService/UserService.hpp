#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Outside/Picturebox/ImageControllerProtocol.hpp"
#include "Outside/Storehold/PrivateUserDataStoreType.hpp"
#include "TesselAppBase/Main/Services/UserService/UserServiceProtocol.hpp"
#include "TesselAppBase/Main/Session/AdminToolsDataStoreProtocol.hpp"

#include <memory>
#include <optional>

namespace TesselAppBase {

// The signed-in user from the API and the private-user store. The store keeps the server's values;
// everything handed out is merged with the analytics overrides read at that moment. Made with
// std::make_shared: a refresh keeps the service until its response has been handled.
class UserService final : public UserServiceProtocol, public std::enable_shared_from_this<UserService> {
public:
    // The state of one observation: the latest stored user and overrides, and the merged user the
    // handler last received. The handler is called at creation, then only when the merged user
    // changes. Not thread-safe: assignments come one at a time.
    class ObserveCurrentUserHelper {
    public:
        ObserveCurrentUserHelper(UserHandler handler, std::optional<Entityset::PrivateUser> privateUser,
                                 std::optional<AdminAnalyticsOverrides> analyticsOverrides);

        const UserHandler& handler() const { return handler_; }
        const std::optional<AdminAnalyticsOverrides>& analyticsOverrides() const { return analyticsOverrides_; }
        const std::optional<Entityset::PrivateUser>& privateUser() const { return privateUser_; }
        void setAnalyticsOverrides(std::optional<AdminAnalyticsOverrides> overrides);
        void setPrivateUser(std::optional<Entityset::PrivateUser> user);

    private:
        void setCurrentUser(std::optional<Entityset::PrivateUser> user);
        std::optional<Entityset::PrivateUser> merged() const;

        const UserHandler handler_;
        std::optional<AdminAnalyticsOverrides> analyticsOverrides_;
        std::optional<Entityset::PrivateUser> privateUser_;
        std::optional<Entityset::PrivateUser> currentUser_;
    };

    UserService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI,
                std::shared_ptr<Storehold::PrivateUserDataStoreType> privateUserDataStore,
                std::shared_ptr<AdminToolsDataStoreProtocol> adminToolsDataStore,
                std::shared_ptr<Picturebox::ImageControllerProtocol> imageController);

    const std::shared_ptr<Endpointry::TesselAPIType>& tesselAPI() const { return tesselAPI_; }

    // Stores the server's user as it came, then completes with it merged.
    void refreshCurrentUser(UserCompletion completion) override;
    std::optional<Entityset::PrivateUser> getCurrentUser() const override;
    // Lives until the token goes, also after the service is released.
    [[nodiscard]] std::shared_ptr<Storehold::HandlerToken> observeCurrentUser(UserHandler handler) override;
    // The square WebP rendition of side 256, 512 or 1080 that covers the larger preferred side.
    void fetchProfileImageForCurrentUser(CoreGraphics::CGSize preferredSize, ImageCompletion completion) override;
    std::shared_ptr<Endpointry::Request> validateKitovaId(std::string kitovaId,
                                                          ValidationCompletion completion) override;

    static Entityset::PrivateUser merging(const Entityset::PrivateUser& user,
                                          const std::optional<AdminAnalyticsOverrides>& overrides);

private:
    std::optional<Entityset::PrivateUser> storedUser() const;

    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
    const std::shared_ptr<Storehold::PrivateUserDataStoreType> privateUserDataStore_;
    const std::shared_ptr<AdminToolsDataStoreProtocol> adminToolsDataStore_;
    const std::shared_ptr<Picturebox::ImageControllerProtocol> imageController_;
};

} // namespace TesselAppBase
