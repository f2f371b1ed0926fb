/*
 * Chooses the text shown for a failed request by the case the NetworkError holds. Server messages
 * pass straight through, URL errors are sorted further by their code in urlErrorText, and whatever
 * is left ends at genericText. That helper borrows GenericAppError's text, so both always show the
 * same words.
 */
#include "TesselAppBase/Main/Errors/NetworkError+LocalizedError.hpp"

#include "Platform/Base/Overloaded.hpp"
#include "TesselAppBase/Main/Errors/GenericAppError.hpp"
#include "TesselResources/Main/R.hpp"

#include <variant>

namespace TesselAppBase {

namespace {

namespace localizable = TesselResources::R::string::localizable;

std::string genericText() { return GenericAppError().errorDescription().value_or(std::string()); }

// For example, notConnectedToInternet gives the offline text and timedOut the service-down text.
std::string urlErrorText(Foundation::URLError::Code code) {
    using Code = Foundation::URLError::Code;
    switch (code) {
    case Code::notConnectedToInternet:
    case Code::networkConnectionLost:
    case Code::cannotConnectToHost:
        return localizable::commonUser_is_offline_error();
    case Code::cannotFindHost:
    case Code::timedOut:
    case Code::badServerResponse:
        return localizable::commonKitova_is_down_error();
    // Codes not listed above land here, so a new code needs a case of its own to get a more exact
    // text.
    default:
        return genericText();
    }
}

} // namespace

std::optional<std::string> errorDescription(const Endpointry::NetworkError& error) {
    using Error = Endpointry::NetworkError;
    // The typed lambdas win over the generic last one when they match exactly. A case added to the
    // variant therefore still compiles and silently gets the generic text.
    return std::visit(Base::overloaded{
                          [](const Error::ApiErrorWithFields& value) { return value.message; },
                          [](const Error::ApiError& value) { return value.message; },
                          [](const Error::UrlError& value) { return urlErrorText(value.code); },
                          [](const Error::ServiceUnavailable&) -> std::string {
                              // The return type is spelled out because std::visit requires every
                              // branch to return the same type.
                              return localizable::commonKitova_is_down_error();
                          },
                          [](const auto&) { return genericText(); },
                      },
                      error.storage());
}

} // namespace TesselAppBase
