/*
 * Translates the server's sign-up and log-in methods into the app's enums. Both overloads first
 * ask the value for its known case, then switch over the cases, so the app's enumerators need not
 * share numbers with the server's.
 */
#include "TesselAppBase/Main/Entities/Mappers/AuthMethodsMapper.hpp"

namespace TesselAppBase {

std::optional<AuthMethods::SignUpMethod> AuthMethodsMapper::toEntity(const Endpointry::SignupMethodDTO& dto) {
    using Method = AuthMethods::SignUpMethod;
    const auto known = dto.knownCase();
    if (!known) return std::nullopt;
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // newly added case that has no mapping here.
    switch (*known) {
    case Endpointry::SignupMethodDTO::apple: return Method::apple;
    case Endpointry::SignupMethodDTO::email: return Method::email;
    case Endpointry::SignupMethodDTO::facebook: return Method::facebook;
    case Endpointry::SignupMethodDTO::google: return Method::google;
    case Endpointry::SignupMethodDTO::ok: return Method::ok;
    case Endpointry::SignupMethodDTO::phoneNumber: return Method::phoneNumber;
    case Endpointry::SignupMethodDTO::vk: return Method::vk;
    }
    return std::nullopt;
}

std::optional<AuthMethods::LogInMethod> AuthMethodsMapper::toEntity(const Endpointry::LoginMethodDTO& dto) {
    using Method = AuthMethods::LogInMethod;
    const auto known = dto.knownCase();
    if (!known) return std::nullopt;
    switch (*known) {
    case Endpointry::LoginMethodDTO::email: return Method::email;
    case Endpointry::LoginMethodDTO::phoneNumber: return Method::phoneNumber;
    }
    // Reached only by a value outside the listed cases; it is treated like an unknown text.
    return std::nullopt;
}

} // namespace TesselAppBase
