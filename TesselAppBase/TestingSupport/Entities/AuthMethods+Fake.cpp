/*
 * Builds an AuthMethods from three caller-supplied lists, moving each by-value parameter into the
 * field of the same name; nothing is checked, so empty lists pass through as they are.
 */
#include "TesselAppBase/Main/Entities/AuthMethods.hpp"

#include <utility>

namespace TesselAppBase {

AuthMethods AuthMethods::fake(std::vector<SignUpMethod> primarySignUpMethods,
                              std::vector<SignUpMethod> secondarySignUpMethods, std::vector<LogInMethod> logInMethods) {
    return AuthMethods{.primarySignUpMethods = std::move(primarySignUpMethods),
                       .secondarySignUpMethods = std::move(secondarySignUpMethods),
                       .logInMethods = std::move(logInMethods)};
}

} // namespace TesselAppBase
