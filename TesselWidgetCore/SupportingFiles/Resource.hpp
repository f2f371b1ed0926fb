#pragma once

#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <memory>
#include <optional>

namespace TesselWidgetCore {

// The widget framework's own resources: the four preview pictures of placeholder and preview
// entries, from TesselWidgetCore.bundle.
struct Resource {
    Resource() = default;

    struct Image {
        Image() = default;

        // The picture of that name resolved for the traits; null when the bundle lacks it.
        static UIKit::UIImageRef recipe_preview_01(const std::optional<UIKit::UITraitCollection>& traits);
        static UIKit::UIImageRef recipe_preview_02(const std::optional<UIKit::UITraitCollection>& traits);
        static UIKit::UIImageRef recipe_preview_03(const std::optional<UIKit::UITraitCollection>& traits);
        static UIKit::UIImageRef recipe_preview_04(const std::optional<UIKit::UITraitCollection>& traits);
    };

private:
    // Only its address is used: it finds the library, and so the bundle beside it.
    struct Class {};

    // Found once; null (and logged) when the bundle is missing.
    static const std::shared_ptr<Foundation::Bundle>& hostingBundle();
};

} // namespace TesselWidgetCore
