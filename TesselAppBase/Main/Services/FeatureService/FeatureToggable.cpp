/*
 * Picks the developer-screen title by testing the toggle's dynamic type; the private title() calls
 * compile because both classes name FeatureToggable as a friend, and other toggles fall back to
 * name().
 */
#include "TesselAppBase/Main/Services/FeatureService/FeatureToggable.hpp"

#include "TesselAppBase/Main/Services/FeatureService/LocalFeature.hpp"
#include "TesselAppBase/Main/Services/FeatureService/RemoteFeature.hpp"

namespace TesselAppBase {

std::string FeatureToggable::adminToolDescription() const {
    if (const auto* local = dynamic_cast<const LocalFeature*>(this)) return std::string(local->title());
    if (const auto* remote = dynamic_cast<const RemoteFeature*>(this)) return std::string(remote->title());
    return name();
}

} // namespace TesselAppBase
