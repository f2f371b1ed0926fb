#pragma once

#include "Outside/Endpointry/SessionType.hpp"
#include "Platform/UIKit/Application/UIApplicationState.hpp"

namespace TesselAppBase {

// SessionType(applicationState:): foreground while active; background for inactive, background
// and any other value.
Endpointry::SessionType makeSessionType(UIKit::UIApplicationState applicationState);

} // namespace TesselAppBase
