#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

#include <atomic>

namespace UIKit {

// The device's screen. Headless: only what drawing and rounding read, with a scale that tests
// set.
class UIScreen {
public:
    // The one screen, built on first use.
    static UIScreen& main();

    // Pixels per point; 3 until set.
    CoreGraphics::CGFloat scale() const { return scale_.load(std::memory_order_relaxed); }
    void setScale(CoreGraphics::CGFloat scale) { scale_.store(scale, std::memory_order_relaxed); }

    UIScreen(const UIScreen&) = delete;
    UIScreen& operator=(const UIScreen&) = delete;

private:
    UIScreen() = default;

    std::atomic<CoreGraphics::CGFloat> scale_{3};
};

} // namespace UIKit
