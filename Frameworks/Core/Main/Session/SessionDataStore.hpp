#pragma once

#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Frameworks/Core/Main/Session/SessionDataStoreProtocol.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"

#include <atomic>
#include <cstdint>
#include <memory>

namespace Core {

// Keeps the server environment and the region in a user-defaults suite and answers the build
// type's defaults when nothing usable is stored. Every read answers what the suite holds at that
// moment (the region decoded last is kept only while the suite's change generation stays the
// same), and values it can't read stay there until overwritten.
class SessionDataStore final : public SessionDataStoreProtocol {
public:
    // The suite must exist.
    SessionDataStore(std::shared_ptr<Foundation::UserDefaults> store, BuildType buildType);
    SessionDataStore(const SessionDataStore&) = delete;
    SessionDataStore& operator=(const SessionDataStore&) = delete;

    // The one store of the process, over the main app group's suite with the build type current
    // at the first read (later overrides don't reach it). Without that suite the first read stops
    // the process: a configuration error.
    static const std::shared_ptr<SessionDataStore>& shared();

    // production in an App Store build, whatever is stored; else the stored option, or (when
    // nothing usable is stored) production for deploygateRC and staging for the others.
    EnvironmentOption environment() const override;
    // Stores the raw value in every build type.
    void setEnvironment(EnvironmentOption environment) override;
    // The stored region, else Region::default_(). Never detects one.
    Region region() const override;
    void setRegion(Region region) override;

private:
    Region storedRegion() const;

    std::shared_ptr<Foundation::UserDefaults> store_;
    BuildType buildType_;
    // The suite's change generation of the last region read, shifted by 8, with the region in the
    // low byte; 0 before the first read (generations start above 0). Text lookups read the region
    // for every text, so the stored text is decoded again only after a change.
    mutable std::atomic<std::uint64_t> keptRegion_{0};
};

} // namespace Core
