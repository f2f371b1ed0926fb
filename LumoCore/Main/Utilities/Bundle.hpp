#pragma once

#include "Platform/Foundation/System/Bundle.hpp"

#include <memory>

namespace LumoCore::Bundle {

// Bundle.framework: LumoCore's own bundle (LumoCore.bundle beside the library, in the build tree or
// installed), found once and the same object on every read; null only when the bundle is missing
// from the installation.
const std::shared_ptr<Foundation::Bundle>& framework();

} // namespace LumoCore::Bundle
