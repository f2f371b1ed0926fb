#pragma once

#include "Keystash/Sources/Keystash/UserDefaults/Observation.hpp"
#include "Outside/Storehold/HandlerToken.hpp"

#include <memory>

namespace TesselAppBase {

// A preference observation handed out as an observation token: invalidate() ends the
// observation (again harmless), and so does releasing the token, since it is the observation's
// only holder.
class UserDefaultsObservationHandlerToken final : public Storehold::HandlerToken {
public:
    explicit UserDefaultsObservationHandlerToken(std::shared_ptr<Keystash::UserDefaults::Observation> observation);

    void invalidate() override;

    const std::shared_ptr<Keystash::UserDefaults::Observation>& observation() const { return observation_; }

private:
    std::shared_ptr<Keystash::UserDefaults::Observation> observation_;
};

} // namespace TesselAppBase
