#pragma once

#include "Frameworks/Core/Main/Concepts/Region.hpp"
#include "TesselAppBase/Main/Services/FeatureService/FeatureToggable.hpp"

namespace TesselAppBase {

// A toggle whose value comes from the remote configuration; this is the value a region gets when
// the configuration has none.
class RemoteFeatureToggable : public FeatureToggable {
public:
    virtual bool defaultValue(Core::Region region) const = 0;

protected:
    constexpr RemoteFeatureToggable() = default;
    RemoteFeatureToggable(const RemoteFeatureToggable&) = default;
    RemoteFeatureToggable& operator=(const RemoteFeatureToggable&) = default;
};

} // namespace TesselAppBase
