#pragma once

#include "LumoCore/Main/Icons/LumoIcon.hpp"
#include "Platform/DeclarativeUI/Image.hpp"
#include "Platform/DeclarativeUI/LocalizedStringKey.hpp"
#include "Platform/DeclarativeUI/Text.hpp"

namespace LumoCore {

// The declarative framework's images of an icon's asset in LumoCore's bundle (from OS 13 on, like
// the framework itself; callers check). Whether the asset exists is the framework's business.

// Image(icon:label:): the label is the image's accessibility label.
DeclarativeUI::Image makeImage(const LumoIcon& icon, DeclarativeUI::Text label);
// Image(icon:label:) with a key: the key is looked up by the framework's defaults, in the host's
// main bundle and its default table, not in LumoCore's bundle.
DeclarativeUI::Image makeImage(const LumoIcon& icon, DeclarativeUI::LocalizedStringKey label);
// Image(decorativeIcon:): an image that accessibility skips.
DeclarativeUI::Image makeDecorativeImage(const LumoIcon& icon);

} // namespace LumoCore
