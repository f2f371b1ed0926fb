#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

namespace UIKit {

// How a UIGraphicsImageRenderer makes its bitmap. A plain value: the renderer keeps a copy.
struct UIGraphicsImageRendererFormat {
    // Pixels per point; 0 (or less) means the main screen's scale at the time of rendering.
    CoreGraphics::CGFloat scale = 0;
    // An opaque bitmap has no alpha channel and starts black; otherwise it starts transparent.
    bool opaque = false;

    // The main screen's scale now, not opaque.
    static UIGraphicsImageRendererFormat preferred();
    static UIGraphicsImageRendererFormat default_() { return preferred(); }

    friend bool operator==(const UIGraphicsImageRendererFormat&, const UIGraphicsImageRendererFormat&) = default;
};

} // namespace UIKit
