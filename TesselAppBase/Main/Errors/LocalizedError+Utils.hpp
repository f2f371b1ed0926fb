#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"
#include "TesselAppBase/Main/Errors/AnyLocalizedError.hpp"

#include <string>
#include <utility>

namespace TesselAppBase {

// The error's own errorTitle() when it is a TitledLocalizedError, otherwise the catalogue's
// default alert title; looked up at each call.
std::string title(const Foundation::LocalizedError& error);
// The default alert title: the API client's error has no title of its own.
std::string title(const Endpointry::NetworkError& error);

// The error in a box of its own.
template <BoxableLocalizedError E>
AnyLocalizedError toAnyLocalizedError(E&& error) {
    return AnyLocalizedError(std::forward<E>(error));
}
inline AnyLocalizedError toAnyLocalizedError(const Endpointry::NetworkError& error) {
    return AnyLocalizedError(error);
}

} // namespace TesselAppBase
