#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/View/UIViewAnimationOptions.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace UIKit {
class CAAnimation;
class CALayer;
class UIView;
} // namespace UIKit

namespace UIKit::detail {

class AnimationDriver;
class AnimationObserver;

// The main thread's animation state: the stack of running view animation blocks, the open layer
// transactions and the installed observer (the test log). Layer setters report their changes here
// (layerWillChange); a view layer's change animates inside an animated block, a standalone
// layer's change in a window starts an implicit action. Main thread only.
class AnimationContext {
public:
    enum class Kind { basic, spring, keyframes, transition };

    struct Parameters {
        Kind kind = Kind::basic;
        double duration = 0;
        double delay = 0;
        UIViewAnimationOptions options;
        UIViewKeyframeAnimationOptions keyframeOptions;
        CoreGraphics::CGFloat dampingRatio = 1;
        CoreGraphics::CGFloat initialVelocity = 0;
        UIView* transitionView = nullptr;
    };

    AnimationContext() = delete;

    // Runs the block as a view animation; the completion hears once, on the main queue.
    static void run(const Parameters& parameters, const std::function<void()>& animations,
                    std::function<void(bool)> completion);
    // Inside a keyframe block: the block's changes make one key frame. Elsewhere the block just runs.
    static void runKeyframe(double relativeStartTime, double relativeDuration, const std::function<void()>& animations);
    static void runWithoutAnimation(const std::function<void()>& actions);
    // The view animations begun inside join the driver: they run on its time, not the clock's.
    static void runDriven(const std::shared_ptr<AnimationDriver>& driver, const std::function<void()>& actions);
    // Runs the action when an animation of the duration begun now ends: on the clock, or at the
    // end of the driver of runDriven.
    static void afterAnimation(double duration, std::function<void()> action);
    // The driver that holds the animation; none for one that runs on the clock.
    static std::shared_ptr<AnimationDriver> driverOf(const CAAnimation& animation);

    static void willChange(CALayer& layer, std::string_view key);

    static void beginTransaction();
    static void commitTransaction();
    static bool disableActions();
    static void setDisableActions(bool disable);
    static double animationDuration();
    static void setAnimationDuration(double duration);
    static void setCompletionBlock(std::function<void()> completion);

    // Returns the observer that was installed; null installs none.
    static AnimationObserver* installObserver(AnimationObserver* observer);
};

} // namespace UIKit::detail
