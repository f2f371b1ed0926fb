/*
 * Maps a provider to its splash logo and its top logo through two switches of the same shape,
 * holding no state.
 */
#include "TesselAppBase/Main/Utilities/ImageVariationSelector.hpp"

#include "TesselResources/Main/R.hpp"

namespace TesselAppBase {

UIKit::UIImageRef ImageVariationSelector::logoSplash(Core::Provider provider) {
    namespace image = TesselResources::R::image;
    switch (provider) {
    case Core::Provider::mena: return image::logo_splash_ar();
    case Core::Provider::iran: return image::logo_splash_fa();
    case Core::Provider::china: return image::logo_splash_cn();
    // Every provider without a case of its own lands here, so one that gains its own artwork needs
    // a case in both methods.
    default: return image::logo_splash();
    }
}

UIKit::UIImageRef ImageVariationSelector::logoTop(Core::Provider provider) {
    namespace image = TesselResources::R::image;
    switch (provider) {
    case Core::Provider::mena: return image::logo_top_ar();
    case Core::Provider::iran: return image::logo_top_fa();
    case Core::Provider::china: return image::logo_top_cn();
    default: return image::logo_top();
    }
}

} // namespace TesselAppBase
