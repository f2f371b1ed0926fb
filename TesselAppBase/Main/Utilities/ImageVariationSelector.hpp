#pragma once

#include "Frameworks/Core/Main/Concepts/Provider.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

namespace TesselAppBase {

// The logo artwork of a provider: its own for mena ("_ar"), iran ("_fa") and china ("_cn"), the
// common one otherwise. Null only when the catalogue lacks the image.
struct ImageVariationSelector {
    ImageVariationSelector() = delete;

    static UIKit::UIImageRef logoSplash(Core::Provider provider);
    static UIKit::UIImageRef logoTop(Core::Provider provider);
};

} // namespace TesselAppBase
