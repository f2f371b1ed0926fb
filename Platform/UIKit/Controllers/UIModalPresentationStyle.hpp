#pragma once

namespace UIKit {

// How a presented controller covers its presenter. `automatic` is a page sheet; only the
// full-screen styles take the presenter's view out of the window (and give it the disappearance
// callbacks).
enum class UIModalPresentationStyle {
    fullScreen,
    pageSheet,
    formSheet,
    currentContext,
    custom,
    overFullScreen,
    overCurrentContext,
    popover,
    none,
    automatic,
};

} // namespace UIKit
