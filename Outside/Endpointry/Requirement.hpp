#pragma once

#include <cstdint>

namespace Endpointry {

// Which credential authorizes a request (the Authorization header the client writes):
// - clientCredential: the app's client credential, for requests made before any token exists;
// - anonymousAccessToken: the environment's anonymous token;
// - accessToken: the user's access token when the client has one, else the anonymous token.
// Positions are fixed (the session service passes 0 as a guest and 2 with a token).
enum class Requirement : std::uint8_t { clientCredential, anonymousAccessToken, accessToken };

} // namespace Endpointry
