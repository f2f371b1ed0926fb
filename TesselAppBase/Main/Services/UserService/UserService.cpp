/*
 * Serves the current user by combining the first user in a local store with optional admin
 * overrides. A refresh stores the user as the API sent it and completes with a merged copy;
 * observers learn of it through their own registrations on the store and on the overrides. Because
 * merging happens whenever a user is handed out, removing an override brings the stored flags
 * back. The profile image is looked up from the same merged user.
 */
#include "TesselAppBase/Main/Services/UserService/UserService.hpp"

#include "Outside/Endpointry/Endpoints/Me/User/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/ValidateUser/POST.hpp"
#include "Outside/Storehold/AnyHandlerToken.hpp"
#include "TesselAppBase/Main/Extensions/Entityset/Image+WispImage.hpp"
#include "TesselAppBase/Main/Extensions/WispClient/FetchableWispImage.hpp"
#include "TesselAppBase/Main/Services/UserService/PrivateUser+AnalyticsOverrides.hpp"

#include <utility>

namespace TesselAppBase {

namespace {

// The first element's user; absent for an empty collection or a first element that failed.
std::optional<Entityset::PrivateUser> firstUser(const Storehold::ResultsCollection<Entityset::PrivateUser>& users) {
    // Two layers can be empty, the collection and the element's own value; both end up as an
    // absent user.
    std::optional<Storehold::ResultsCollection<Entityset::PrivateUser>::Element> first = users.first();
    if (!first) return std::nullopt;
    return std::move(*first).value();
}

} // namespace

// MARK: ObserveCurrentUserHelper

UserService::ObserveCurrentUserHelper::ObserveCurrentUserHelper(UserHandler handler,
                                                                std::optional<Entityset::PrivateUser> privateUser,
                                                                std::optional<AdminAnalyticsOverrides> analyticsOverrides)
    : handler_(std::move(handler)), analyticsOverrides_(std::move(analyticsOverrides)),
      privateUser_(std::move(privateUser)) {
    // The handler runs inside the constructor, so an observer gets the present state at once, even
    // when there is no user.
    currentUser_ = merged();
    handler_(currentUser_);
}

void UserService::ObserveCurrentUserHelper::setAnalyticsOverrides(std::optional<AdminAnalyticsOverrides> overrides) {
    if (overrides == analyticsOverrides_) return;
    analyticsOverrides_ = std::move(overrides);
    setCurrentUser(merged());
}

// Keeps the unmerged user, so that a later change of overrides can be merged against it afresh.
void UserService::ObserveCurrentUserHelper::setPrivateUser(std::optional<Entityset::PrivateUser> user) {
    if (user == privateUser_) return;
    privateUser_ = std::move(user);
    setCurrentUser(merged());
}

// A changed input need not change the merged user. With isPsReadyUser stored as false and
// overridden to true, a store update that only turns it true still merges to the same user, so the
// handler is not called.
void UserService::ObserveCurrentUserHelper::setCurrentUser(std::optional<Entityset::PrivateUser> user) {
    if (user == currentUser_) return;
    // Saved before the handler runs, so a change made from inside the handler is compared with the
    // newest user.
    currentUser_ = std::move(user);
    handler_(currentUser_);
}

// Overrides alone never produce a user.
std::optional<Entityset::PrivateUser> UserService::ObserveCurrentUserHelper::merged() const {
    if (!privateUser_) return std::nullopt;
    return UserService::merging(*privateUser_, analyticsOverrides_);
}

// MARK: UserService

UserService::UserService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI,
                         std::shared_ptr<Storehold::PrivateUserDataStoreType> privateUserDataStore,
                         std::shared_ptr<AdminToolsDataStoreProtocol> adminToolsDataStore,
                         std::shared_ptr<Picturebox::ImageControllerProtocol> imageController)
    : tesselAPI_(std::move(tesselAPI)), privateUserDataStore_(std::move(privateUserDataStore)),
      adminToolsDataStore_(std::move(adminToolsDataStore)), imageController_(std::move(imageController)) {}

Entityset::PrivateUser UserService::merging(const Entityset::PrivateUser& user,
                                            const std::optional<AdminAnalyticsOverrides>& overrides) {
    if (!overrides) return user;
    return applyingAnalyticsOverrides(user, *overrides);
}

std::optional<Entityset::PrivateUser> UserService::storedUser() const {
    return firstUser(privateUserDataStore_->privateUsers());
}

// Reads both sources on every call, so the answer follows the store and the overrides without a
// refresh.
std::optional<Entityset::PrivateUser> UserService::getCurrentUser() const {
    std::optional<Entityset::PrivateUser> user = storedUser();
    if (!user) return std::nullopt;
    return merging(*user, adminToolsDataStore_->analyticsOverrides());
}

void UserService::refreshCurrentUser(UserCompletion completion) {
    using Completed = Base::Result<Entityset::PrivateUser, Endpointry::NetworkError>;
    // The callback holds the service strongly, so the result can still be stored if the caller
    // lets go of it. The returned request is dropped, so callers get no handle to it.
    tesselAPI_->sendRequest(Endpointry::Endpoints::Me::User::GET{},
                            [self = shared_from_this(), completion = std::move(completion)](Completed result) {
                                // On failure the store keeps its previous user.
                                if (result.isFailure()) return completion(std::move(result));
                                try {
                                    // Stored before the completion runs and without overrides,
                                    // which would otherwise become part of the saved user.
                                    self->privateUserDataStore_->storePrivateUser(result.successValue());
                                } catch (...) {
                                    // The caller still gets the user; the store catches up next time.
                                }
                                // The overrides are read when the response arrives, so a change
                                // made during the request counts.
                                completion(Completed::success(
                                    merging(result.successValue(), self->adminToolsDataStore_->analyticsOverrides())));
                            });
}

// The handler is first called before this function returns, so it cannot rely on having the token
// yet.
std::shared_ptr<Storehold::HandlerToken> UserService::observeCurrentUser(UserHandler handler) {
    // Shared by the two registrations only; the service itself is not kept.
    auto helper = std::make_shared<ObserveCurrentUserHelper>(std::move(handler), storedUser(),
                                                             adminToolsDataStore_->analyticsOverrides());
    using Change = Storehold::ResultsCollectionChange<Entityset::PrivateUser>;
    // Only updates carry results to use here; other kinds of change leave the last user in place.
    std::shared_ptr<Storehold::HandlerToken> usersToken =
        privateUserDataStore_->observePrivateUsers([helper](Change change) {
            if (const Change::Update* update = change.as<Change::Update>())
                helper->setPrivateUser(firstUser(update->results));
        });
    std::shared_ptr<Storehold::HandlerToken> overridesToken = adminToolsDataStore_->observeAnalyticsOverrides(
        [helper](std::optional<AdminAnalyticsOverrides> overrides) { helper->setAnalyticsOverrides(std::move(overrides)); });
    // One token ends both registrations; ending just one would leave the helper reporting changes
    // from the other source.
    return std::make_shared<Storehold::AnyHandlerToken>(
        [usersToken = std::move(usersToken), overridesToken = std::move(overridesToken)] {
            if (usersToken) usersToken->invalidate();
            if (overridesToken) overridesToken->invalidate();
        });
}

// Success with a null image means the user has no usable picture, while a missing user or a failed
// fetch is reported as an error.
void UserService::fetchProfileImageForCurrentUser(CoreGraphics::CGSize preferredSize, ImageCompletion completion) {
    using Completed = Base::Result<UIKit::UIImageRef, UserServiceError>;
    const std::optional<Entityset::PrivateUser> user = getCurrentUser();
    if (!user) return completion(Completed::failure(UserServiceError::noCurrentUser));

    std::optional<WispClient::WispImage> wispImage;
    if (user->image) wispImage = toWispImage(*user->image);
    if (!wispImage) return completion(Completed::success(nullptr));

    const Picturebox::FetchContext context{
        .targetDimensions = {.width = preferredSize.width, .height = preferredSize.height},
        .targetContentMode = Picturebox::ContentMode::scaleAspectFill};
    // The success handler may run several times; both handlers share the one completion.
    auto shared = std::make_shared<ImageCompletion>(std::move(completion));
    // Images that are not final are dropped, so a caller does not see a preview.
    imageController_->fetch(
        FetchableWispImage(std::move(*wispImage)), context,
        [shared](UIKit::UIImageRef image, bool isFinal) {
            if (isFinal) (*shared)(Completed::success(std::move(image)));
        },
        [shared](Picturebox::ImageControllerError) { (*shared)(Completed::failure(UserServiceError::profileImageFetchFailed)); });
}

// The outcome goes only to the completion; the stored user is not touched.
std::shared_ptr<Endpointry::Request> UserService::validateKitovaId(std::string kitovaId,
                                                                   ValidationCompletion completion) {
    return tesselAPI_->sendRequest(Endpointry::Endpoints::Me::ValidateUser::POST{.kitovaId = std::move(kitovaId)},
                                   std::move(completion));
}

} // namespace TesselAppBase
