/*
 * Records the animations added while the log is installed as the animation observer, so that tests
 * can examine them afterwards. Callbacks append blocks, their keyframes and records; blocks refer
 * to records by index, and the queries scan the records by layer and key. A record works out its
 * start and end values from the concrete type of its animation when asked.
 */
#include "Platform/UIKit/Testing/AnimationLog.hpp"

#include "Platform/UIKit/Animation/CABasicAnimation.hpp"
#include "Platform/UIKit/Animation/CASpringAnimation.hpp"
#include "Platform/UIKit/Animation/CATransition.hpp"
#include "Platform/UIKit/Animation/Detail/AnimationContext.hpp"
#include "Platform/UIKit/Animation/Detail/LayerValues.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/View/UIView.hpp"

namespace UIKit::Testing {

// The layer is held weakly; once it is gone, lock() gives null, which matches no layer.
bool AnimationLog::Record::isOn(const CALayer& on) const { return layer.lock().get() == &on; }

bool AnimationLog::Record::isOn(const UIView& view) const { return isOn(view.layer()); }

AnimationValue AnimationLog::Record::from() const {
    if (const auto* basic = dynamic_cast<const CABasicAnimation*>(animation.get())) return basic->fromValue();
    if (const auto* keyframes = dynamic_cast<const CAKeyframeAnimation*>(animation.get())) return keyframes->fromValue();
    return {};
}

// Tries an explicit end value, then the last keyframe, then the layer's own value for the key.
// That last one is read at the time of the call, so it follows later changes to the layer; with
// the layer gone the result is empty.
AnimationValue AnimationLog::Record::to() const {
    if (const auto* basic = dynamic_cast<const CABasicAnimation*>(animation.get()); basic && basic->toValue()) {
        return *basic->toValue();
    }
    if (const auto* keyframes = dynamic_cast<const CAKeyframeAnimation*>(animation.get());
        keyframes && !keyframes->keyframes().empty()) {
        return keyframes->keyframes().back().value;
    }
    if (kind == Kind::transition) return {};
    auto on = layer.lock();
    return on ? detail::layerValue(*on, key) : AnimationValue();
}

std::optional<AnimationLog::Spring> AnimationLog::Record::spring() const {
    const auto* spring = dynamic_cast<const CASpringAnimation*>(animation.get());
    if (!spring) return std::nullopt;
    return Spring{spring->dampingRatio(), spring->initialVelocity()};
}

const std::vector<CAKeyframeAnimation::Keyframe>& AnimationLog::Record::keyframes() const {
    // The method returns a reference, so the empty result needs storage that outlives the call.
    static const std::vector<CAKeyframeAnimation::Keyframe> none;
    const auto* keyframes = dynamic_cast<const CAKeyframeAnimation*>(animation.get());
    return keyframes ? keyframes->keyframes() : none;
}

const CATransition* AnimationLog::Record::transition() const {
    return dynamic_cast<const CATransition*>(animation.get());
}

bool AnimationLog::Record::isRunning() const { return animation && !animation->hasStopped(); }

// Installing returns the observer that was there before; it is kept so the destructor can put it
// back.
AnimationLog::AnimationLog() : previous_(detail::AnimationContext::installObserver(this)) {}

// Logs nest as the scopes that hold them do.
AnimationLog::~AnimationLog() { detail::AnimationContext::installObserver(previous_); }

size_t AnimationLog::blockBegan(const detail::AnimationObserver::Block& block) {
    blocks_.push_back({block, {}, {}});
    // This index is the block's identity: later callbacks pass it back to reach the same entry.
    return blocks_.size() - 1;
}

void AnimationLog::keyframeBegan(size_t block, double relativeStartTime, double relativeDuration) {
    blocks_[block].keyframes.push_back({relativeStartTime, relativeDuration, {}});
}

void AnimationLog::animationAdded(Added added) {
    // Copied out first, because the next line moves from added.
    const std::optional<size_t> block = added.block;
    records_.push_back({std::move(added)});
    if (block) blocks_[*block].records.push_back(records_.size() - 1);
}

void AnimationLog::keyframeChanged(size_t block, const CAAnimation& animation) {
    // The record that holds the animation.
    for (size_t i = records_.size(); i-- > 0;) {
        if (records_[i].animation.get() == &animation) {
            blocks_[block].keyframes.back().records.push_back(i);
            return;
        }
    }
}

std::vector<const AnimationLog::Record*> AnimationLog::recordsOn(const CALayer& layer) const {
    std::vector<const Record*> found;
    for (const Record& record : records_) {
        if (record.isOn(layer)) found.push_back(&record);
    }
    return found;
}

std::vector<const AnimationLog::Record*> AnimationLog::recordsOn(const UIView& view) const {
    return recordsOn(view.layer());
}

const AnimationLog::Record* AnimationLog::find(const CALayer& layer, std::string_view key) const {
    // The newest match wins when a key was animated on the layer more than once. The returned
    // pointer refers into records_ and does not outlive clear().
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (it->key == key && it->isOn(layer)) return &*it;
    }
    return nullptr;
}

const AnimationLog::Record* AnimationLog::find(const UIView& view, std::string_view key) const {
    return find(view.layer(), key);
}

// Blocks hold indices into records_, so the two lists are emptied together; numbering then starts
// again at 0.
void AnimationLog::clear() {
    records_.clear();
    blocks_.clear();
    ++generation_;
}

} // namespace UIKit::Testing
