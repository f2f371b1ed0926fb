#pragma once

#include "Platform/UIKit/Animation/AnimationValue.hpp"
#include "Platform/UIKit/QuartzCore/CAAnimation.hpp"

#include <string>
#include <vector>

namespace UIKit {

// An animation of one property through key frames: from its value before the animation, each
// key frame reaches its value over its part of the whole duration (fractions of it).
class CAKeyframeAnimation : public CAAnimation {
public:
    struct Keyframe {
        double relativeStartTime = 0;
        double relativeDuration = 0;
        AnimationValue value;
    };

    const AnimationValue& fromValue() const { return fromValue_; }
    void setFromValue(AnimationValue value) { fromValue_ = std::move(value); }
    const std::vector<Keyframe>& keyframes() const { return keyframes_; }
    void addKeyframe(Keyframe keyframe) { keyframes_.push_back(std::move(keyframe)); }
    // "linear", "discrete", "paced", "cubic" or "cubicPaced".
    const std::string& calculationMode() const { return calculationMode_; }
    void setCalculationMode(std::string mode) { calculationMode_ = std::move(mode); }

private:
    AnimationValue fromValue_;
    std::vector<Keyframe> keyframes_;
    std::string calculationMode_ = "linear";
};

} // namespace UIKit
