#include "Core/Main/Environment.hpp"

// Base comes with Foundation, which passes it on.
#include "Platform/Base/Result.hpp"
