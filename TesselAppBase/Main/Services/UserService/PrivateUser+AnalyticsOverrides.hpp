#pragma once

#include "Outside/Entityset/PrivateUser.hpp"
#include "TesselAppBase/Main/Session/AdminAnalyticsOverrides.hpp"

namespace TesselAppBase {

// Each present override replaces the user's flag (false clears a flag the server set); absent
// ones and every other field are left alone.
void applyAnalyticsOverrides(Entityset::PrivateUser& user, const AdminAnalyticsOverrides& overrides);
// A copy with the overrides applied; the user passed in is unchanged.
Entityset::PrivateUser applyingAnalyticsOverrides(const Entityset::PrivateUser& user,
                                                  const AdminAnalyticsOverrides& overrides);

} // namespace TesselAppBase
