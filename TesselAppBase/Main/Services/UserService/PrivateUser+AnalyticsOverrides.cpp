/*
 * Writes overrides onto a user in place or onto a copy, the copying form reusing the in-place one.
 */
#include "TesselAppBase/Main/Services/UserService/PrivateUser+AnalyticsOverrides.hpp"

namespace TesselAppBase {

void applyAnalyticsOverrides(Entityset::PrivateUser& user, const AdminAnalyticsOverrides& overrides) {
    // This tests whether the optional holds a value, so a held false is still assigned.
    if (overrides.isPsReadyUser) user.isPsReadyUser = *overrides.isPsReadyUser;
    if (overrides.is2d7sUser) user.is2d7sUser = *overrides.is2d7sUser;
}

Entityset::PrivateUser applyingAnalyticsOverrides(const Entityset::PrivateUser& user,
                                                  const AdminAnalyticsOverrides& overrides) {
    Entityset::PrivateUser copy = user;
    applyAnalyticsOverrides(copy, overrides);
    return copy;
}

} // namespace TesselAppBase
