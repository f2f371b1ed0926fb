#pragma once

#include "Frameworks/Core/Main/Concepts/Localization.hpp"

#include <memory>

namespace Foundation {
class Bundle;
}

namespace TesselResources {

// Localization.localizationBundle: the localization's folder <language>[-<script>][-<region>].lproj
// in the framework's bundle, opened as a bundle; null when it is missing or cannot be opened.
// Resolved afresh on every call.
std::shared_ptr<Foundation::Bundle> localizationBundle(const Core::Localization& localization);

} // namespace TesselResources
