#include "Core/Main/Environment.hpp"

// Wrong on purpose: Core does not link Security.
#include "Platform/Security/Keychain.hpp"
