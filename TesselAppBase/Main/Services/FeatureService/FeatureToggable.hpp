#pragma once

#include <string>

namespace TesselAppBase {

// A switch of the app that the developer screen lists: its name, and whether flipping it makes
// the host rebuild its navigation.
class FeatureToggable {
public:
    virtual ~FeatureToggable() = default;

    virtual std::string name() const = 0;
    virtual bool requiresNavigationChange() const = 0;

    // The developer screen's title: the table title of a LocalFeature or RemoteFeature, the
    // value's own name for any other toggle.
    std::string adminToolDescription() const;

protected:
    constexpr FeatureToggable() = default;
    FeatureToggable(const FeatureToggable&) = default;
    FeatureToggable& operator=(const FeatureToggable&) = default;
};

} // namespace TesselAppBase
