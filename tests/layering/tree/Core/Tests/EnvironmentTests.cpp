#include "Core/Main/Environment.hpp"
#include "Platform/Base/Result.hpp"
// Not a file of any target: left alone.
#include "Generated/Version.hpp"
