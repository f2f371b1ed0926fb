#include "TesselResources/Tests/Support/Session.hpp"

#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"

namespace TesselResources::Tests {

Core::SessionDataStore& sessionStore() {
    // The scope ends at exit; the store keeps its suite in memory meanwhile.
    static Foundation::Testing::ScopedUserDefaults scratch;
    static Core::SessionDataStore& store = *Core::SessionDataStore::shared();
    return store;
}

} // namespace TesselResources::Tests
