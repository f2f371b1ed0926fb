#pragma once

#include "Platform/Foundation/System/Bundle.hpp"

#include <memory>

namespace LumoCore::Bundle {

// Bundle.BundleClass: an empty class whose only use is to find the bundle of the library that
// holds it.
class BundleClass {
public:
    constexpr BundleClass() = default;
};

// Bundle.framework: LumoCore's own bundle (LumoCore.bundle beside the library, in the build tree or
// installed), found once from where BundleClass lives and the same object on every read; null only
// when the bundle is missing from the installation.
const std::shared_ptr<Foundation::Bundle>& framework();

} // namespace LumoCore::Bundle
