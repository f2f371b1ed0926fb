#pragma once

#include "Frameworks/Core/Main/Session/SessionDataStoreProtocol.hpp"
#include "Outside/Endpointry/TesselAPI.hpp"

#include <memory>

namespace TesselWidgetCore {

// Builds the widget's own API client from what the app stored: the chosen environment and
// region, the app and device information with its user agent, and, in production, a middleware
// that sends requests of the China provider to the China API host.
struct TesselAPIBuilder {
    TesselAPIBuilder() = default;

    // A new client every call; later changes of the store do not reach it. Reads the environment
    // once and the region twice.
    static std::shared_ptr<Endpointry::TesselAPI> build(const Core::SessionDataStoreProtocol& store);
};

} // namespace TesselWidgetCore
