#pragma once

#include "Frameworks/Core/Main/Concepts/Region.hpp"
#include "Frameworks/Core/Main/Configurations/EnvironmentOption.hpp"

namespace Core {

// The server environment and the region the app works in. Held by std::shared_ptr.
class SessionDataStoreProtocol {
public:
    virtual ~SessionDataStoreProtocol() = default;

    virtual EnvironmentOption environment() const = 0;
    virtual void setEnvironment(EnvironmentOption environment) = 0;
    virtual Region region() const = 0;
    virtual void setRegion(Region region) = 0;
};

} // namespace Core
