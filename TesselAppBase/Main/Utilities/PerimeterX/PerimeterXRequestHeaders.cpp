/*
 * Fetches the headers anew for each request and moves the values out of that temporary map into
 * the request.
 */
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXRequestHeaders.hpp"

namespace TesselAppBase {

void PerimeterXRequestHeaders::willSend(Endpointry::HttpRequest& request) const {
    for (auto& [name, value] : perimeterX_->additionalHeaders()) request.setValue(std::move(value), name);
}

} // namespace TesselAppBase
