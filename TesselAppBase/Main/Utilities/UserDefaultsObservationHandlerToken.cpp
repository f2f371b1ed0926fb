/*
 * Forwards invalidation to the held observation; a null observation is accepted and makes
 * invalidate() do nothing, and the pointer stays held afterwards.
 */
#include "TesselAppBase/Main/Utilities/UserDefaultsObservationHandlerToken.hpp"

#include <utility>

namespace TesselAppBase {

UserDefaultsObservationHandlerToken::UserDefaultsObservationHandlerToken(
    std::shared_ptr<Keystash::UserDefaults::Observation> observation)
    : observation_(std::move(observation)) {}

void UserDefaultsObservationHandlerToken::invalidate() {
    if (observation_) observation_->invalidate();
}

} // namespace TesselAppBase
