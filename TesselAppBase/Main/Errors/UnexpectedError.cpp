/*
 * Supplies ready-made UnexpectedError values for situations the app does not expect. The fixed
 * ones are function-local statics, built on the first call, which the language makes thread-safe,
 * and then returned by reference as the same object. The one with a variable text is built anew
 * and returned by value.
 */
#include "TesselAppBase/Main/Errors/UnexpectedError.hpp"

namespace TesselAppBase {

const UnexpectedError& UnexpectedError::missingRemoteID() {
    static const UnexpectedError error("Missing remote identifier");
    return error;
}

const UnexpectedError& UnexpectedError::guetsUserUnavailable() {
    static const UnexpectedError error("Guest mode is not supported");
    return error;
}

const UnexpectedError& UnexpectedError::unsupportedPath() {
    static const UnexpectedError error("This path should never occur");
    return error;
}

const UnexpectedError& UnexpectedError::realmDBFileIsTooBig() {
    static const UnexpectedError error("Realm DB file is too big");
    return error;
}

UnexpectedError UnexpectedError::unsupportedAction(std::string_view action) {
    static constexpr std::string_view prefix = "Unsupported action: ";
    std::string text;
    // Reserving the full length up front lets both appends fit without growing: the action "share"
    // needs 20 + 5 = 25 characters.
    text.reserve(prefix.size() + action.size());
    text.append(prefix).append(action);
    return UnexpectedError(std::move(text));
}

} // namespace TesselAppBase
