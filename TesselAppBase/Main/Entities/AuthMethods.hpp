#pragma once

#include <vector>

namespace TesselAppBase {

// The ways to sign up and to log in that the app offers, each list in the server's order
// (duplicates kept).
struct AuthMethods {
    enum class SignUpMethod { apple, email, facebook, google, ok, phoneNumber, vk };
    enum class LogInMethod { email, phoneNumber };

    std::vector<SignUpMethod> primarySignUpMethods;
    std::vector<SignUpMethod> secondarySignUpMethods;
    std::vector<LogInMethod> logInMethods;

    friend bool operator==(const AuthMethods&, const AuthMethods&) = default;

    // Test factory (TestingSupport).
    static AuthMethods fake(std::vector<SignUpMethod> primarySignUpMethods = {},
                            std::vector<SignUpMethod> secondarySignUpMethods = {},
                            std::vector<LogInMethod> logInMethods = {});
};

} // namespace TesselAppBase
