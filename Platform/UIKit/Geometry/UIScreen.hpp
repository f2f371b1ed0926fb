#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"

#include <atomic>
#include <mutex>

namespace UIKit {

// The device's screen. Headless: only what drawing, rounding and layout read, with a scale and
// bounds that tests set.
class UIScreen {
public:
    // The one screen, built on first use.
    static UIScreen& main();

    // Pixels per point; 3 until set.
    CoreGraphics::CGFloat scale() const { return scale_.load(std::memory_order_relaxed); }
    void setScale(CoreGraphics::CGFloat scale) { scale_.store(scale, std::memory_order_relaxed); }

    // In points, at the origin; a portrait phone (390 x 844) until set.
    CoreGraphics::CGRect bounds() const;
    void setBounds(const CoreGraphics::CGRect& bounds);
    static constexpr CoreGraphics::CGRect defaultBounds() { return {{0, 0}, {390, 844}}; }

    UIScreen(const UIScreen&) = delete;
    UIScreen& operator=(const UIScreen&) = delete;

private:
    UIScreen() = default;

    std::atomic<CoreGraphics::CGFloat> scale_{3};
    mutable std::mutex boundsMutex_;
    CoreGraphics::CGRect bounds_ = defaultBounds();
};

} // namespace UIKit
