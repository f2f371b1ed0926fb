#pragma once

#include "Outside/Tracewire/Ref.hpp"
#include "Outside/Tracewire/Via.hpp"

namespace TesselAppBase {

// Where the choice of a sign-up or log-in method was opened from, for analytics.
struct AuthMethodSelectionLoggingContext {
    Tracewire::Ref ref;
    Tracewire::Via via;

    friend bool operator==(const AuthMethodSelectionLoggingContext&, const AuthMethodSelectionLoggingContext&) = default;
};

} // namespace TesselAppBase
