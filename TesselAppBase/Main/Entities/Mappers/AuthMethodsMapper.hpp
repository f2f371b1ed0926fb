#pragma once

#include "Outside/Endpointry/DTOs/LoginMethodDTO.hpp"
#include "Outside/Endpointry/DTOs/SignupMethodDTO.hpp"
#include "TesselAppBase/Main/Entities/AuthMethods.hpp"

#include <optional>

namespace TesselAppBase {

// The server's method values as the app's, case by case in the same order. A text the app does
// not know (a method added on the server later) has no method: absent.
struct AuthMethodsMapper {
    AuthMethodsMapper() = delete;

    static std::optional<AuthMethods::SignUpMethod> toEntity(const Endpointry::SignupMethodDTO& dto);
    static std::optional<AuthMethods::LogInMethod> toEntity(const Endpointry::LoginMethodDTO& dto);
};

} // namespace TesselAppBase
