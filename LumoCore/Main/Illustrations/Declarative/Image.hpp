#pragma once

#include "LumoCore/Main/Illustrations/LumoIllustration.hpp"
#include "Platform/DeclarativeUI/Image.hpp"

namespace LumoCore {

// Image(decorativeIllustration:): the declarative framework's image of the illustration's asset in
// LumoCore's bundle, which accessibility skips (from OS 13 on; callers check).
DeclarativeUI::Image makeDecorativeImage(const LumoIllustration& illustration);

} // namespace LumoCore
