#pragma once

#include "Frameworks/Core/Main/Concepts/Region.hpp"
#include "Frameworks/Core/Main/Session/SessionDataStore.hpp"

namespace TesselResources::Tests {

// The process's shared session store, first made while user defaults persist under a scratch
// folder, so that tests never write the user's own preferences.
Core::SessionDataStore& sessionStore();

// Stores the region in the shared session for the scope; Region::default_() afterwards.
class ScopedSessionRegion {
public:
    explicit ScopedSessionRegion(Core::Region region) { sessionStore().setRegion(region); }
    ~ScopedSessionRegion() { sessionStore().setRegion(Core::Region::default_()); }
    ScopedSessionRegion(const ScopedSessionRegion&) = delete;
    ScopedSessionRegion& operator=(const ScopedSessionRegion&) = delete;
};

} // namespace TesselResources::Tests
