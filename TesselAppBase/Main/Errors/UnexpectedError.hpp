#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace TesselAppBase {

// A should-not-happen situation, described for the crash report.
struct UnexpectedError {
    std::string rawValue;

    explicit UnexpectedError(std::string rawValue) : rawValue(std::move(rawValue)) {}

    // "Missing remote identifier"
    static const UnexpectedError& missingRemoteID();
    // "Guest mode is not supported" (the name's spelling is the callers').
    static const UnexpectedError& guetsUserUnavailable();
    // "This path should never occur"
    static const UnexpectedError& unsupportedPath();
    // "Realm DB file is too big"
    static const UnexpectedError& realmDBFileIsTooBig();
    // "Unsupported action: " followed directly by the action name.
    static UnexpectedError unsupportedAction(std::string_view action);
};

} // namespace TesselAppBase
