/*
 * Checks how a user and optional admin overrides become one merged user, and when an observer
 * hears of it. The override functions are tested alone first, then the helper, which holds both
 * inputs and takes changes of either through its setters. What counts after a change is the merged
 * user: the handler runs only if that differs from the last one delivered. Delivery happens inside
 * the constructor or setter, so the list of seen users is compared without draining a queue.
 */
#include "TesselAppBase/Main/Services/UserService/PrivateUser+AnalyticsOverrides.hpp"
#include "TesselAppBase/Main/Services/UserService/UserService.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace TesselAppBase {
namespace {

using Entityset::PrivateUser;
using Helper = UserService::ObserveCurrentUserHelper;
using Users = std::vector<std::optional<PrivateUser>>;

// Equal arguments give equal users, as the id is fixed, so an expected merged user can be written
// down by its flags alone.
PrivateUser user(bool isPsReadyUser, bool is2d7sUser, std::string name = "Kit") {
    PrivateUser value;
    value.id = 1;
    value.name = std::move(name);
    value.isPsReadyUser = isPsReadyUser;
    value.is2d7sUser = is2d7sUser;
    return value;
}

constexpr AdminAnalyticsOverrides psReady{.isPsReadyUser = true, .is2d7sUser = std::nullopt};
// A present object that overrides nothing. The helper keeps it apart from having no overrides,
// although both merge to the same user.
constexpr AdminAnalyticsOverrides noFields{.isPsReadyUser = std::nullopt, .is2d7sUser = std::nullopt};

TEST(AnalyticsOverrides, PresentFieldsReplaceFlagsAndNothingElse) {
    const PrivateUser server = user(true, true);
    // A present false counts as a value and clears the flag, while the absent field leaves the
    // server's true in place.
    const PrivateUser cleared =
        applyingAnalyticsOverrides(server, AdminAnalyticsOverrides{.isPsReadyUser = false, .is2d7sUser = std::nullopt});
    EXPECT_EQ(cleared, user(false, true));
    EXPECT_EQ(server, user(true, true));

    // This variant changes its argument, whereas the one above returns a changed copy and leaves
    // `server` as it was.
    PrivateUser inPlace = user(false, false);
    applyAnalyticsOverrides(inPlace, AdminAnalyticsOverrides{.isPsReadyUser = std::nullopt, .is2d7sUser = true});
    EXPECT_EQ(inPlace, user(false, true));

    EXPECT_EQ(UserService::merging(server, std::nullopt), server);
    EXPECT_EQ(UserService::merging(server, noFields), server);
    EXPECT_EQ(UserService::merging(user(false, false), psReady), user(true, false));
}

TEST(ObserveCurrentUserHelper, DeliversAtCreationThenOnlyNewMergedUsers) {
    Users seen;
    Helper helper([&](const auto& value) { seen.push_back(value); }, std::nullopt, std::nullopt);
    // The handler is called at creation even when there is no user to report.
    EXPECT_EQ(seen, Users{std::nullopt});

    helper.setPrivateUser(std::nullopt);
    EXPECT_EQ(seen.size(), 1u);

    helper.setPrivateUser(user(false, false));
    helper.setPrivateUser(user(false, false));
    EXPECT_EQ(seen, (Users{std::nullopt, user(false, false)}));

    // The merged user goes from (false, false) to (true, false), which is the third entry; the
    // repeated call adds none.
    helper.setAnalyticsOverrides(psReady);
    helper.setAnalyticsOverrides(psReady);
    EXPECT_EQ(seen.back(), user(true, false));
    EXPECT_EQ(seen.size(), 3u);

    // The server now sets the overridden flag itself: same merged user, no call.
    helper.setPrivateUser(user(true, false));
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(helper.privateUser(), user(true, false));

    // The stored user is (true, false) by now, so dropping the override changes nothing. The next
    // stored user gives the fourth entry and its removal below the fifth.
    helper.setAnalyticsOverrides(std::nullopt);
    helper.setPrivateUser(user(false, false));
    EXPECT_EQ(seen, (Users{std::nullopt, user(false, false), user(true, false), user(false, false)}));

    helper.setPrivateUser(std::nullopt);
    helper.setPrivateUser(std::nullopt);
    EXPECT_EQ(seen.back(), std::nullopt);
    EXPECT_EQ(seen.size(), 5u);
}

TEST(ObserveCurrentUserHelper, OverridesWithoutFieldsDifferFromNoneButChangeNoUser) {
    Users seen;
    Helper helper([&](const auto& value) { seen.push_back(value); }, user(false, false), std::nullopt);
    helper.setAnalyticsOverrides(noFields);
    EXPECT_EQ(helper.analyticsOverrides(), noFields);
    EXPECT_EQ(seen, Users{user(false, false)});

    // With an override of is2d7sUser, a stored change of that flag alone is invisible.
    helper.setAnalyticsOverrides(AdminAnalyticsOverrides{.isPsReadyUser = std::nullopt, .is2d7sUser = true});
    helper.setPrivateUser(user(false, true));
    helper.setPrivateUser(user(false, false));
    EXPECT_EQ(seen, (Users{user(false, false), user(false, true)}));

    // Clearing the overrides brings the server's value back, once.
    helper.setAnalyticsOverrides(std::nullopt);
    helper.setAnalyticsOverrides(std::nullopt);
    EXPECT_EQ(seen, (Users{user(false, false), user(false, true), user(false, false)}));

    // Created with both present: the first delivery is already merged.
    Users merged;
    Helper second([&](const auto& value) { merged.push_back(value); }, user(false, false, "Ann"), psReady);
    EXPECT_EQ(merged, Users{user(true, false, "Ann")});
}

} // namespace
} // namespace TesselAppBase
