/*
 * Forwards each region query to the session store and keeps no copy of the answer; the store
 * passed in must not be null.
 */
#include "TesselAppBase/Main/Utilities/SessionDataStoreRegionProvider.hpp"

#include "Frameworks/Core/Main/Session/SessionDataStoreProtocol.hpp"

#include <utility>

namespace TesselAppBase {

SessionDataStoreRegionProvider::SessionDataStoreRegionProvider(std::shared_ptr<const Core::SessionDataStoreProtocol> store)
    : store_(std::move(store)) {}

Core::Region SessionDataStoreRegionProvider::region() const { return store_->region(); }

} // namespace TesselAppBase
