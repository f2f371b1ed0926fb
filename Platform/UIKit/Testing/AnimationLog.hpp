#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Animation/AnimationValue.hpp"
#include "Platform/UIKit/Animation/CAKeyframeAnimation.hpp"
#include "Platform/UIKit/Animation/Detail/AnimationObserver.hpp"
#include "Platform/UIKit/View/UIViewAnimationOptions.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UIKit {
class CAAnimation;
class CALayer;
class CATransition;
class UIView;
} // namespace UIKit

namespace UIKit::Testing {

// What the animation layer did while the log lives: every view animation block (animate,
// transition, animateKeyframes, also those that animated nothing) and every animation it put on a
// layer, implicit actions of standalone layers included. Scoped: a test makes one, and a newer log
// takes over until it goes, so records never leak between tests. Main thread only.
class AnimationLog : private detail::AnimationObserver {
public:
    using Kind = detail::AnimationObserver::Kind;
    using Spring = detail::AnimationObserver::Spring;

    // An animation put on a layer under its key; its block is an index into blocks(), none for an
    // implicit action.
    struct Record : detail::AnimationObserver::Added {
        bool isOn(const CALayer& layer) const;
        bool isOn(const UIView& view) const;
        // The model value before the change; none for a transition.
        AnimationValue from() const;
        // The value the block left; for an implicit action the layer's value now.
        AnimationValue to() const;
        std::optional<Spring> spring() const;
        // The key frames of a keyframe animation (empty for other kinds).
        const std::vector<CAKeyframeAnimation::Keyframe>& keyframes() const;
        const CATransition* transition() const;
        // Still on its layer: neither finished nor removed.
        bool isRunning() const;
    };

    // One key frame of a keyframe block, with the records of the properties it changed.
    struct Keyframe {
        double relativeStartTime = 0;
        double relativeDuration = 0;
        std::vector<size_t> records;
    };

    // A view animation block, with its effective timing (a nested block's inherited one).
    struct Block : detail::AnimationObserver::Block {
        std::vector<Keyframe> keyframes;
        std::vector<size_t> records;
    };

    AnimationLog();
    ~AnimationLog() override;
    AnimationLog(const AnimationLog&) = delete;
    AnimationLog& operator=(const AnimationLog&) = delete;

    const std::vector<Record>& records() const { return records_; }
    const std::vector<Block>& blocks() const { return blocks_; }
    std::vector<const Record*> recordsOn(const CALayer& layer) const;
    std::vector<const Record*> recordsOn(const UIView& view) const;
    // The latest record of the key on the layer or view; none when there is none.
    const Record* find(const CALayer& layer, std::string_view key) const;
    const Record* find(const UIView& view, std::string_view key) const;
    void clear();

private:
    size_t blockBegan(const detail::AnimationObserver::Block& block) override;
    void keyframeBegan(size_t block, double relativeStartTime, double relativeDuration) override;
    void animationAdded(Added added) override;
    void keyframeChanged(size_t block, const CAAnimation& animation) override;
    size_t generation() const override { return generation_; }

    std::vector<Record> records_;
    std::vector<Block> blocks_;
    detail::AnimationObserver* previous_ = nullptr;
    // Changes with clear(), so that a block still running then no longer writes into it.
    size_t generation_ = 0;
};

} // namespace UIKit::Testing
