#pragma once

#include "Frameworks/Core/Main/Concepts/Provider.hpp"
#include "TesselAppBase/Main/Services/FeatureService/FeatureToggable.hpp"

namespace TesselAppBase {

// A toggle decided inside the app from the region's content provider.
class LocalFeatureToggable : public FeatureToggable {
public:
    virtual bool enabledFor(Core::Provider provider) const = 0;

protected:
    constexpr LocalFeatureToggable() = default;
    LocalFeatureToggable(const LocalFeatureToggable&) = default;
    LocalFeatureToggable& operator=(const LocalFeatureToggable&) = default;
};

} // namespace TesselAppBase
