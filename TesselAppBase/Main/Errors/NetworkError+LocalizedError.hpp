#pragma once

#include "Outside/Endpointry/NetworkError.hpp"

#include <optional>
#include <string>

namespace TesselAppBase {

// The text people see for a failed API request, looked up in the catalogue at each call (never
// absent): the server's message as it stands for the two message cases, the device-offline or
// service-down text for the URL error codes that mean so, the service-down text for an
// unavailable service, and the generic error text for everything else.
std::optional<std::string> errorDescription(const Endpointry::NetworkError& error);

} // namespace TesselAppBase
