#pragma once

#include "Platform/UIKit/Animation/AnimationValue.hpp"
#include "Platform/UIKit/QuartzCore/CAAnimation.hpp"

#include <optional>

namespace UIKit {

// An animation of one property from a value to another. No to value means the layer's model
// value, as the implicit actions of a standalone layer leave it.
class CABasicAnimation : public CAAnimation {
public:
    const AnimationValue& fromValue() const { return fromValue_; }
    void setFromValue(AnimationValue value) { fromValue_ = std::move(value); }
    const std::optional<AnimationValue>& toValue() const { return toValue_; }
    void setToValue(std::optional<AnimationValue> value) { toValue_ = std::move(value); }

private:
    AnimationValue fromValue_;
    std::optional<AnimationValue> toValue_;
};

} // namespace UIKit
