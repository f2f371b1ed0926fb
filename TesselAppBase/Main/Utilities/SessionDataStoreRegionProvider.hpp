#pragma once

#include "TesselAppBase/Main/Utilities/CurrentRegionProvider.hpp"

#include <memory>

namespace Core {
class SessionDataStoreProtocol;
}

namespace TesselAppBase {

// A session store as a CurrentRegionProvider: its stored region, or the default one.
class SessionDataStoreRegionProvider final : public CurrentRegionProvider {
public:
    explicit SessionDataStoreRegionProvider(std::shared_ptr<const Core::SessionDataStoreProtocol> store);

    Core::Region region() const override;

private:
    const std::shared_ptr<const Core::SessionDataStoreProtocol> store_;
};

} // namespace TesselAppBase
