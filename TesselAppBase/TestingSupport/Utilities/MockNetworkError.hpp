#pragma once

#include "Outside/Endpointry/NetworkError.hpp"

namespace TesselAppBase {

// The failures that the doubles' untouched network stubs answer with. The block double has its
// own, so that a test that wires several doubles can tell whose default reached it.
struct MockNetworkError {
    static Endpointry::NetworkError standard() { return Endpointry::NetworkError::noData(); }
    static Endpointry::NetworkError blockService() { return Endpointry::NetworkError::invalidResponse(); }
};

} // namespace TesselAppBase
