#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/View/UIViewAnimationOptions.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace UIKit {
class CAAnimation;
class CALayer;
} // namespace UIKit

namespace UIKit::detail {

// Hears what the animation layer does, for as long as it is installed in AnimationContext (the
// test log is one). Main thread only.
class AnimationObserver {
public:
    enum class Kind { basic, spring, keyframes, transition, implicit };

    struct Spring {
        CoreGraphics::CGFloat dampingRatio = 1;
        CoreGraphics::CGFloat initialVelocity = 0;
        friend bool operator==(const Spring&, const Spring&) = default;
    };

    // A view animation block, with its effective timing.
    struct Block {
        Kind kind = Kind::basic;
        double duration = 0;
        double delay = 0;
        UIViewAnimationOptions options;
        UIViewKeyframeAnimationOptions keyframeOptions;
        std::optional<Spring> spring;
    };

    // An animation put on a layer under its key; `block` is the handle blockBegan gave, none for
    // an implicit action.
    struct Added {
        Kind kind = Kind::basic;
        std::weak_ptr<CALayer> layer;
        std::string key;
        std::shared_ptr<const CAAnimation> animation;
        double duration = 0;
        double delay = 0;
        UIViewAnimationOptions options;
        UIViewKeyframeAnimationOptions keyframeOptions;
        std::optional<size_t> block;
    };

    // Returns the block's handle.
    virtual size_t blockBegan(const Block& block) = 0;
    virtual void keyframeBegan(size_t block, double relativeStartTime, double relativeDuration) = 0;
    virtual void animationAdded(Added added) = 0;
    // The running key frame of the block changed the property that animation animates.
    virtual void keyframeChanged(size_t block, const CAAnimation& animation) = 0;
    // Changes when the observer forgets its handles: blocks begun before then are no longer heard.
    virtual size_t generation() const = 0;

protected:
    AnimationObserver() = default;
    virtual ~AnimationObserver() = default;
    AnimationObserver(const AnimationObserver&) = default;
    AnimationObserver& operator=(const AnimationObserver&) = default;
};

} // namespace UIKit::detail
