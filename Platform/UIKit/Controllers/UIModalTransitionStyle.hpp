#pragma once

namespace UIKit {

// The animation of a presentation: the presented view slides up from the bottom (cover
// vertical) or fades in; the flip and curl are recorded as fades.
enum class UIModalTransitionStyle {
    coverVertical,
    flipHorizontal,
    crossDissolve,
    partialCurl,
};

} // namespace UIKit
