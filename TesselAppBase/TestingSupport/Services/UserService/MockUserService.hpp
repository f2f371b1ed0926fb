/*
 * Simulates the user service with two styles of answer. The refresh, the stored user and the
 * profile image are answered from preset values before the call returns, while observation and
 * handle validation only store a test object holding the caller's callback. Each operation appends
 * to the shared record before it does anything else, so a completion that inspects the record
 * already finds its own call there. The presets are independent of one another: setting one never
 * changes what another operation answers.
 */
#pragma once

#include "Outside/Endpointry/Testing/TestRequest.hpp"
#include "Outside/Storehold/Testing/TestHandlerToken.hpp"
#include "TesselAppBase/Main/Services/UserService/UserServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/MockNetworkError.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Records each call, answers the refresh and the profile image at once from the stubs, keeps the
// newest current-user observation and every handle validation for the test to fire or complete.
class MockUserService final : public UserServiceProtocol {
public:
    using UserToken = Storehold::TestHandlerToken<std::optional<Entityset::PrivateUser>>;
    using ValidationRequest = Endpointry::TestRequest<Entityset::Empty, Endpointry::NetworkError>;

    struct InvocationCase {
        struct RefreshCurrentUser {
            static constexpr std::string_view name = "refreshCurrentUser";
            friend bool operator==(const RefreshCurrentUser&, const RefreshCurrentUser&) = default;
        };
        struct GetStoredCurrentUser {
            static constexpr std::string_view name = "getStoredCurrentUser";
            friend bool operator==(const GetStoredCurrentUser&, const GetStoredCurrentUser&) = default;
        };
        struct ObserveCurrentUser {
            static constexpr std::string_view name = "observeCurrentUser";
            friend bool operator==(const ObserveCurrentUser&, const ObserveCurrentUser&) = default;
        };
        struct FetchProfileImageForCurrentUser {
            static constexpr std::string_view name = "fetchProfileImageForCurrentUser";
            friend bool operator==(const FetchProfileImageForCurrentUser&,
                                   const FetchProfileImageForCurrentUser&) = default;
        };
        // The one case here that carries data: two validations are equal only if their strings are
        // equal.
        struct Validate {
            static constexpr std::string_view name = "validate";
            std::string kitovaId;
            // std::tie yields references into this case, so the tuple must not outlive it.
            auto fields() const { return std::tie(kitovaId); }
            friend bool operator==(const Validate&, const Validate&) = default;
        };
    };
    // The factories return bare cases, which become invocations through the inherited
    // constructors.
    class Invocation
        : public RecordedCall<InvocationCase::RefreshCurrentUser, InvocationCase::GetStoredCurrentUser,
                              InvocationCase::ObserveCurrentUser, InvocationCase::FetchProfileImageForCurrentUser,
                              InvocationCase::Validate> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation refreshCurrentUser() { return InvocationCase::RefreshCurrentUser{}; }
        static Invocation getStoredCurrentUser() { return InvocationCase::GetStoredCurrentUser{}; }
        static Invocation observeCurrentUser() { return InvocationCase::ObserveCurrentUser{}; }
        static Invocation fetchProfileImageForCurrentUser() { return InvocationCase::FetchProfileImageForCurrentUser{}; }
        static Invocation validate(std::string kitovaId) { return InvocationCase::Validate{std::move(kitovaId)}; }
    };

    MockUserService();
    ~MockUserService() override;

    const std::vector<Invocation>& invocations() const { return invocations_; }
    // Empties the record only; stubs, the kept token and the kept requests stay.
    void reset() { invocations_.clear(); }

    const std::optional<Entityset::PrivateUser>& getCurrentUserResult() const { return getCurrentUserResult_; }
    // Pass std::nullopt to simulate having no stored user.
    void setGetCurrentUserResult(std::optional<Entityset::PrivateUser> user) { getCurrentUserResult_ = std::move(user); }

    const Base::Result<Entityset::PrivateUser, Endpointry::NetworkError>& refreshCurrentUserResult() const {
        return refreshCurrentUserResult_;
    }
    // Affects later refreshes only; a completion that has already run keeps the result it was
    // given.
    void setRefreshCurrentUserResult(Base::Result<Entityset::PrivateUser, Endpointry::NetworkError> result) {
        refreshCurrentUserResult_ = std::move(result);
    }

    const std::shared_ptr<UserToken>& lastObserveCurrentUserToken() const { return lastObserveCurrentUserToken_; }
    // Replaces the kept token, or clears it when given null. The next observation overwrites
    // whatever was set here.
    void setLastObserveCurrentUserToken(std::shared_ptr<UserToken> token) {
        lastObserveCurrentUserToken_ = std::move(token);
    }

    const Base::Result<UIKit::UIImageRef, UserServiceError>& fetchProfileImageForCurrentUserResult() const {
        return fetchProfileImageForCurrentUserResult_;
    }
    void setFetchProfileImageForCurrentUserResult(Base::Result<UIKit::UIImageRef, UserServiceError> result) {
        fetchProfileImageForCurrentUserResult_ = std::move(result);
    }

    // This list outlives reset(), so its indices can drift from the record: validate, reset,
    // validate leaves one recorded call but two requests, and the newest request is at index 1.
    const std::vector<std::shared_ptr<ValidationRequest>>& requestsToValidateKitovaId() const {
        return requestsToValidateKitovaId_;
    }

    // Runs the completion synchronously, before this method returns. A successful result is not
    // copied into the stored user, so getCurrentUser() keeps answering from its own preset.
    void refreshCurrentUser(UserCompletion completion) override {
        invocations_.push_back(Invocation::refreshCurrentUser());
        // The parameter is a copy taken before the completion runs.
        completion(refreshCurrentUserResult_);
    }
    // Returns a copy of the preset, recorded under the name getStoredCurrentUser.
    std::optional<Entityset::PrivateUser> getCurrentUser() const override {
        invocations_.push_back(Invocation::getStoredCurrentUser());
        return getCurrentUserResult_;
    }
    // Does not pass the current preset to the handler. Only the newest token is kept, so a test
    // with two observers must hold on to the first token itself.
    [[nodiscard]] std::shared_ptr<Storehold::HandlerToken> observeCurrentUser(UserHandler handler) override {
        invocations_.push_back(Invocation::observeCurrentUser());
        lastObserveCurrentUserToken_ = std::make_shared<UserToken>(std::move(handler));
        return lastObserveCurrentUserToken_;
    }
    // The requested size is ignored and not recorded, so the same preset image or error comes back
    // for any size. The completion runs before the return.
    void fetchProfileImageForCurrentUser(CoreGraphics::CGSize, ImageCompletion completion) override {
        invocations_.push_back(Invocation::fetchProfileImageForCurrentUser());
        completion(fetchProfileImageForCurrentUserResult_);
    }
    std::shared_ptr<Endpointry::Request> validateKitovaId(std::string kitovaId,
                                                          ValidationCompletion completion) override {
        // The string moves into the record, so kitovaId must not be read after this line.
        invocations_.push_back(Invocation::validate(std::move(kitovaId)));
        // The request is stored and also returned, so the test can complete it even if the caller
        // lets its pointer go.
        auto request = std::make_shared<ValidationRequest>(std::move(completion));
        requestsToValidateKitovaId_.push_back(request);
        return request;
    }

private:
    // getCurrentUser() is a const requirement and still records.
    mutable std::vector<Invocation> invocations_;
    // Starts empty, so no user is stored until a test sets one.
    std::optional<Entityset::PrivateUser> getCurrentUserResult_;
    // Refreshes fail by default; a test that wants success must set a result first.
    Base::Result<Entityset::PrivateUser, Endpointry::NetworkError> refreshCurrentUserResult_ =
        Base::Result<Entityset::PrivateUser, Endpointry::NetworkError>::failure(MockNetworkError::standard());
    std::shared_ptr<UserToken> lastObserveCurrentUserToken_;
    // Fails with noCurrentUser by default, even when a test has set a current user, because the
    // two presets are not linked.
    Base::Result<UIKit::UIImageRef, UserServiceError> fetchProfileImageForCurrentUserResult_ =
        Base::Result<UIKit::UIImageRef, UserServiceError>::failure(UserServiceError::noCurrentUser);
    std::vector<std::shared_ptr<ValidationRequest>> requestsToValidateKitovaId_;
};

} // namespace TesselAppBase
