/*
 * Covers the two ways the user service mock responds. Reading the user, refreshing it and fetching
 * the profile image are answered at once from presets, after the call has been recorded.
 * Validations are stored as requests for the test to complete, and for observers the mock exposes
 * the newest token. Resetting clears the record but keeps the stored requests, the token and the
 * presets.
 */
#include "TesselAppBase/TestingSupport/Services/UserService/MockUserService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using Endpointry::NetworkError;
using TesselAppBase::MockNetworkError;
using TesselAppBase::MockUserService;
using TesselAppBase::UserServiceError;
using TesselAppBase::UserServiceProtocol;
using Invocation = MockUserService::Invocation;

TEST(MockUserServiceTest, AnswersAtOnceFromStubsAfterRecording) {
    auto mock = std::make_shared<MockUserService>();
    UserServiceProtocol& service = *mock;

    // Without a preset there is no current user, and the read itself is recorded as
    // getStoredCurrentUser.
    EXPECT_EQ(service.getCurrentUser(), std::nullopt);

    int refreshes = 0;
    service.refreshCurrentUser([&](auto result) {
        ++refreshes;
        // The call is already on the record when its completion runs.
        EXPECT_EQ(mock->invocations().back(), Invocation::refreshCurrentUser());
        EXPECT_EQ(result.error(), MockNetworkError::standard());
    });
    EXPECT_EQ(refreshes, 1);

    int fetches = 0;
    // Two different sizes give the same error and equal entries, so neither the answer nor the
    // record depends on the size.
    for (const CoreGraphics::CGSize size : {CoreGraphics::CGSize{10, 10}, CoreGraphics::CGSize{80, 80}}) {
        service.fetchProfileImageForCurrentUser(size, [&](auto result) {
            ++fetches;
            EXPECT_EQ(result.error(), UserServiceError(UserServiceError::noCurrentUser));
        });
    }
    EXPECT_EQ(fetches, 2);

    Entityset::PrivateUser user;
    user.id = 5;
    // The stored user and the refresh result are separate presets, so both are set to make the two
    // operations agree on user 5.
    mock->setGetCurrentUserResult(user);
    mock->setRefreshCurrentUserResult(Base::Result<Entityset::PrivateUser, NetworkError>::success(user));
    EXPECT_EQ(service.getCurrentUser(), user);
    service.refreshCurrentUser([&](auto result) { EXPECT_EQ(result.value(), user); });

    // Six entries: one read, one refresh and two image fetches, then a read and a refresh after
    // the presets changed. Setting a preset is not recorded.
    EXPECT_EQ(mock->invocations(),
              (std::vector<Invocation>{Invocation::getStoredCurrentUser(), Invocation::refreshCurrentUser(),
                                       Invocation::fetchProfileImageForCurrentUser(),
                                       Invocation::fetchProfileImageForCurrentUser(), Invocation::getStoredCurrentUser(),
                                       Invocation::refreshCurrentUser()}));
}

TEST(MockUserServiceTest, KeepsValidationsAndTheNewestObservation) {
    MockUserService mock;
    std::vector<int> completed;
    // Validating the same id twice creates two independent requests; the mock does not merge
    // duplicates.
    auto first = mock.validateKitovaId("cook", [&](auto) { completed.push_back(1); });
    auto second = mock.validateKitovaId("cook", [&](auto result) {
        completed.push_back(2);
        EXPECT_TRUE(result.isSuccess());
    });
    ASSERT_EQ(mock.requestsToValidateKitovaId().size(), 2u);
    EXPECT_EQ(mock.requestsToValidateKitovaId()[0], first);
    EXPECT_EQ(mock.requestsToValidateKitovaId()[1], second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(completed.empty());
    // The second request is completed while the first stays pending, so requests can be finished
    // in any order and only 2 is pushed.
    mock.requestsToValidateKitovaId()[1]->succeed(Entityset::Empty{});
    EXPECT_EQ(completed, std::vector<int>{2});
    // The id is part of the entry and is compared with case, so "cook" and "Cook" are different
    // validations.
    EXPECT_NE(Invocation::validate("cook"), Invocation::validate("Cook"));

    std::vector<int> fired;
    auto firstToken = mock.observeCurrentUser([&](const auto&) { fired.push_back(1); });
    auto secondToken = mock.observeCurrentUser([&](const auto&) { fired.push_back(2); });
    EXPECT_EQ(mock.lastObserveCurrentUserToken(), secondToken);
    EXPECT_TRUE(fired.empty());
    // Runs the newest observer's action with no user; the observer registered first is not told.
    mock.lastObserveCurrentUserToken()->action(std::nullopt);
    EXPECT_EQ(fired, std::vector<int>{2});

    // reset() empties the record only.
    mock.reset();
    EXPECT_TRUE(mock.invocations().empty());
    // Both validations survive the reset, including the one that was already completed, so indexes
    // into this list stay valid.
    EXPECT_EQ(mock.requestsToValidateKitovaId().size(), 2u);
    EXPECT_EQ(mock.lastObserveCurrentUserToken(), secondToken);
    EXPECT_EQ(mock.refreshCurrentUserResult().error(), MockNetworkError::standard());
}

} // namespace
