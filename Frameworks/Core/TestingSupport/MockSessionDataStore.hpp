#pragma once

#include "Frameworks/Core/Main/Session/SessionDataStoreProtocol.hpp"

namespace Core {

// Plain stored values, starting as staging and Region::default_(); touches no suite.
class MockSessionDataStore final : public SessionDataStoreProtocol {
public:
    MockSessionDataStore() = default;

    EnvironmentOption environment() const override { return environment_; }
    void setEnvironment(EnvironmentOption environment) override { environment_ = environment; }
    Region region() const override { return region_; }
    void setRegion(Region region) override { region_ = region; }

private:
    EnvironmentOption environment_ = EnvironmentOption::staging;
    Region region_ = Region::default_();
};

} // namespace Core
