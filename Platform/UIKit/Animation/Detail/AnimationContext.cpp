/*
 * Turns property changes of layers into animations. willChange has to be called while the layer
 * still holds its old value, which becomes the from value; a view's layer reports to the innermost
 * block, a standalone layer starts an implicit action. When a block's function returns, the end
 * values are read from the layers and the animations are handed to a timer or a driver that ends
 * them. Groups, joined by the animations, carry the completions. Blocks, transactions and drivers
 * share one static state meant for the main thread.
 */
#include "Platform/UIKit/Animation/Detail/AnimationContext.hpp"

#include "Platform/Dispatch/DispatchPrecondition.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/UIKit/Animation/CABasicAnimation.hpp"
#include "Platform/UIKit/Animation/CAKeyframeAnimation.hpp"
#include "Platform/UIKit/Animation/CASpringAnimation.hpp"
#include "Platform/UIKit/Animation/CATransition.hpp"
#include "Platform/UIKit/Animation/Detail/AnimationDriver.hpp"
#include "Platform/UIKit/Animation/Detail/AnimationGroup.hpp"
#include "Platform/UIKit/Animation/Detail/AnimationObserver.hpp"
#include "Platform/UIKit/Animation/Detail/LayerValues.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace UIKit::detail {

namespace {

using Groups = std::vector<std::shared_ptr<AnimationGroup>>;
using Running = std::vector<std::pair<std::weak_ptr<CALayer>, std::shared_ptr<CAAnimation>>>;

constexpr double defaultImplicitDuration = 0.25;
// The repeat, autoreverse and duration bits are tested in whichever option set the block uses, so
// view and keyframe options must place them alike.
constexpr uint64_t repeatBit = 1u << 3;
constexpr uint64_t autoreverseBit = 1u << 4;
constexpr uint64_t overrideDurationBit = 1u << 5;
constexpr uint64_t overrideCurveBit = 1u << 6;
constexpr uint64_t curveMask = 0xFu << 16;
constexpr uint64_t transitionMask = 0xFu << 20;

// An animation a block put on a layer.
struct Entry {
    const CALayer* raw = nullptr; // identity only
    std::weak_ptr<CALayer> layer;
    std::string key;
    std::shared_ptr<CAAnimation> animation;
};

// One call of run. It stays on the stack of blocks while its animations function runs; then its
// entries pass to the timer or driver that ends them.
struct Block {
    AnimationContext::Parameters p; // as it runs: sanitised and inherited
    bool animates = false;
    bool recordsChanges = true; // a transition shows a snapshot of its content unless told otherwise
    bool repeats = false;
    std::shared_ptr<AnimationGroup> group;
    // Holds the block's animations instead of the clock (an interactive transition's).
    std::shared_ptr<AnimationDriver> driver;
    // Handed to the timer or driver to keep the groups alive, as the stop handlers may hold them
    // only weakly.
    Groups timerGroups; // every group an animation of this block joined
    std::vector<Entry> entries;
    std::optional<std::pair<double, double>> keyframe; // the addKeyframe running
    // Indices, not pointers, because entries can reallocate as it grows.
    std::vector<size_t> touched;                        // entries changed in it
    AnimationObserver* log = nullptr;
    size_t logGeneration = 0;
    size_t logBlock = 0;
};

// The implicit transaction can only be the first on the stack, as it is made only when the stack
// is empty.
struct Transaction {
    bool implicit = false;
    bool disableActions = false;
    double duration = defaultImplicitDuration;
    std::shared_ptr<AnimationGroup> group;
};

struct State {
    // Held by pointer, so that a Block keeps its address when nested blocks make the vector grow.
    std::vector<std::unique_ptr<Block>> blocks;
    std::vector<Transaction> transactions;
    // A depth, not a flag, so that leaving an inner call does not turn animations on again inside
    // an outer one.
    int withoutAnimation = 0;
    AnimationObserver* log = nullptr;
    std::vector<std::shared_ptr<AnimationDriver>> driving; // innermost last
    std::vector<std::weak_ptr<AnimationDriver>> drivers;   // every one that took animations
};

State& state() {
    static State s;
    return s;
}

// With NDEBUG defined this does nothing, so such builds do not notice a call from another thread.
void checkMainThread() {
#ifndef NDEBUG
    Dispatch::dispatchPrecondition(Dispatch::DispatchQueue::main());
#endif
}

// Negative and not-a-number times are no time.
double sanitized(double seconds) { return seconds > 0 ? seconds : 0; }

double unitClamped(double value, double upper) {
    // Infinity becomes 0 as well, not the upper bound.
    if (!std::isfinite(value)) return 0;
    return std::clamp(value, 0.0, upper);
}

// Only the innermost transaction decides. It starts with the enclosing one's setting but may
// change it for itself.
bool actionsDisabled(const State& s) { return !s.transactions.empty() && s.transactions.back().disableActions; }

// Takes the groups of all open transactions, so the completion of an outer one also waits for
// animations added in an inner one.
Groups transactionGroups(const State& s) {
    Groups groups;
    for (const Transaction& t : s.transactions) {
        if (t.group) groups.push_back(t.group);
    }
    return groups;
}

// Whether the layer is drawn in a window: the first view layer above it (or itself) belongs to a
// window's tree.
bool inWindowTree(const CALayer& layer) {
    // Owns the superlayer that cursor points to while the loop looks at it.
    std::shared_ptr<CALayer> holder;
    const CALayer* cursor = &layer;
    while (true) {
        // The cast lets a window count as its own tree even when its window() is null.
        if (UIView* view = cursor->delegateView()) return view->window() || dynamic_cast<UIWindow*>(view);
        holder = cursor->superlayer();
        if (!holder) return false;
        cursor = holder.get();
    }
}

// The groups hear when the animation stops. Held weakly, so that a dropped timer releases the
// completions (and what they capture) when the animation's end would have released them; held
// strongly for an animation that never ends by itself.
void attach(CAAnimation& animation, const Groups& groups, bool strong) {
    // Each join is matched by one call of stopped from the handler set below.
    for (const auto& group : groups) group->join();
    if (strong) {
        animation.setStopHandler([groups](bool finished) {
            for (const auto& group : groups) group->stopped(finished);
        });
        return;
    }
    std::vector<std::weak_ptr<AnimationGroup>> weak(groups.begin(), groups.end());
    animation.setStopHandler([weak = std::move(weak)](bool finished) {
        for (const auto& w : weak) {
            if (auto group = w.lock()) group->stopped(finished);
        }
    });
}

// Skips animations that stopped earlier, such as one replaced under the same key, so their groups
// do not hear of them twice.
void finishRunning(const Running& running) {
    for (const auto& [weakLayer, animation] : running) {
        if (animation->hasStopped()) continue;
        if (auto layer = weakLayer.lock(); layer && layer->completeAnimation(animation)) continue;
        animation->didStop(false); // its layer went first
    }
}

// The timer's function never reads keepAlive; capturing it is what keeps the weakly held groups
// alive until the time is up.
void scheduleEnd(double seconds, Running running, Groups keepAlive) {
    Dispatch::DispatchQueue::main().asyncAfter(
        Dispatch::DispatchTime::now() + seconds,
        [running = std::move(running), keepAlive = std::move(keepAlive)] { finishRunning(running); });
}

// Null unless the observer is the one that saw the block begin and its generation is unchanged;
// otherwise logBlock would not belong to its records.
AnimationObserver* liveLog(const Block& b) {
    AnimationObserver* log = state().log;
    return log && log == b.log && log->generation() == b.logGeneration ? log : nullptr;
}

AnimationObserver::Kind logKind(AnimationContext::Kind kind) {
    switch (kind) {
    case AnimationContext::Kind::basic: return AnimationObserver::Kind::basic;
    case AnimationContext::Kind::spring: return AnimationObserver::Kind::spring;
    case AnimationContext::Kind::keyframes: return AnimationObserver::Kind::keyframes;
    case AnimationContext::Kind::transition: return AnimationObserver::Kind::transition;
    }
    return AnimationObserver::Kind::basic;
}

std::string calculationMode(UIViewKeyframeAnimationOptions options) {
    // Reads the three bits from bit 10 up: a raw value of 3 << 10 gives "cubic", while 0 and
    // unlisted values give "linear".
    switch ((options.rawValue >> 10) & 0x7u) {
    case 1: return "discrete";
    case 2: return "paced";
    case 3: return "cubic";
    case 4: return "cubicPaced";
    default: return "linear";
    }
}

// Must run before the layer takes its new value, since the from value is read here.
std::shared_ptr<CAAnimation> makeAnimation(const Block& b, CALayer& layer, std::string_view key) {
    switch (b.p.kind) {
    case AnimationContext::Kind::keyframes: {
        auto animation = std::make_shared<CAKeyframeAnimation>();
        animation->setFromValue(layerValue(layer, key));
        animation->setCalculationMode(calculationMode(b.p.keyframeOptions));
        return animation;
    }
    case AnimationContext::Kind::spring: {
        auto animation = std::make_shared<CASpringAnimation>();
        animation->setFromValue(layerValue(layer, key));
        animation->setDampingRatio(b.p.dampingRatio);
        animation->setInitialVelocity(b.p.initialVelocity);
        return animation;
    }
    case AnimationContext::Kind::basic:
    // Property changes recorded inside a transition block get a plain basic animation; the
    // transition itself comes from addTransition.
    case AnimationContext::Kind::transition: break;
    }
    auto animation = std::make_shared<CABasicAnimation>();
    animation->setFromValue(layerValue(layer, key));
    return animation;
}

const char* timingFunctionName(UIViewAnimationOptions options) {
    // 2 << 16 gives "easeOut"; 0 and unlisted values give "easeInEaseOut".
    switch ((options.rawValue & curveMask) >> 16) {
    case 1: return "easeIn";
    case 2: return "easeOut";
    case 3: return "linear";
    default: return "easeInEaseOut";
    }
}

// Puts the animation on the layer for the block, with its record in the log.
size_t addToBlock(Block& b, CALayer& layer, std::string key, std::shared_ptr<CAAnimation> animation,
                  AnimationObserver::Kind kind) {
    State& s = state();
    animation->setDuration(b.p.duration);
    animation->setBeginTime(b.p.delay);
    animation->setKeyPath(key);
    const uint64_t flags =
        b.p.kind == AnimationContext::Kind::keyframes ? b.p.keyframeOptions.rawValue : b.p.options.rawValue;
    // Spring and keyframe animations get no timing function from the block.
    if (b.p.kind == AnimationContext::Kind::basic || b.p.kind == AnimationContext::Kind::transition) {
        animation->setTimingFunction(timingFunctionName(b.p.options));
    }
    animation->setAutoreverses((flags & autoreverseBit) != 0);
    if (b.repeats) animation->setRepeatCount(std::numeric_limits<float>::infinity());
    if (b.driver) b.driver->hold(animation);
    Groups groups = transactionGroups(s);
    // The block's own completion and those of the open transactions all wait for this animation.
    groups.insert(groups.begin(), b.group);
    // A repeating block gets no timer or driver callback to keep its groups alive, so its stop
    // handlers hold them strongly.
    attach(*animation, groups, b.repeats);
    for (const auto& group : groups) {
        // Animations of one block can join different transaction groups; each group is listed
        // once.
        if (std::find(b.timerGroups.begin(), b.timerGroups.end(), group) == b.timerGroups.end()) b.timerGroups.push_back(group);
    }
    // The key is copied here because the log record below moves it away.
    b.entries.push_back({&layer, layer.weak_from_this(), key, animation});
    // Replacing an animation of the same key stops it unfinished; its group hears on its own.
    layer.addAnimation(animation, key);
    if (AnimationObserver* log = liveLog(b)) {
        AnimationObserver::Added record;
        record.kind = kind;
        record.layer = layer.weak_from_this();
        record.key = std::move(key);
        record.animation = std::move(animation);
        record.duration = b.p.duration;
        record.delay = b.p.delay;
        record.options = b.p.options;
        record.keyframeOptions = b.p.keyframeOptions;
        record.block = b.logBlock;
        log->animationAdded(std::move(record));
    }
    return b.entries.size() - 1;
}

void touchInKeyframe(Block& b, size_t entry) {
    // Several changes of one property within a key frame count once, and runKeyframe then reads
    // the last value.
    if (std::find(b.touched.begin(), b.touched.end(), entry) != b.touched.end()) return;
    b.touched.push_back(entry);
    if (AnimationObserver* log = liveLog(b)) log->keyframeChanged(b.logBlock, *b.entries[entry].animation);
}

// Setting opacity from 1 to 0.5 and then to 0.2 in one block gives a single animation from 1 to
// 0.2: the second change finds the running entry, and endBlock reads the final value.
void noteViewChange(Block& b, CALayer& layer, std::string_view key) {
    if (!b.animates || !b.recordsChanges) return;
    // The first change of a key in a block makes its animation; later ones move its end value.
    auto at = std::find_if(b.entries.begin(), b.entries.end(), [&](const Entry& e) {
        return e.raw == &layer && e.key == key && !e.animation->hasStopped();
    });
    // Equals entries.size() when nothing was found; addToBlock's index then replaces it.
    size_t entry = static_cast<size_t>(at - b.entries.begin());
    if (at == b.entries.end()) {
        if (layer.weak_from_this().expired()) return; // not shared: nothing could end it
        entry = addToBlock(b, layer, std::string(key), makeAnimation(b, layer, key), logKind(b.p.kind));
    }
    if (b.keyframe) touchInKeyframe(b, entry);
}

void startImplicitAction(CALayer& layer, std::string_view key) {
    State& s = state();
    const double duration = s.transactions.empty() ? defaultImplicitDuration : s.transactions.back().duration;
    // With no duration the change simply takes effect at once.
    if (duration <= 0) return;
    std::weak_ptr<CALayer> weak = layer.weak_from_this();
    if (weak.expired()) return;
    // No to value is set, which stands for the layer's model value.
    auto animation = std::make_shared<CABasicAnimation>();
    animation->setFromValue(layerValue(layer, key));
    animation->setDuration(duration);
    animation->setKeyPath(std::string(key));
    animation->setTimingFunction("default");
    Groups groups = transactionGroups(s);
    // Weak is enough here, as the timer below holds the groups until the animation is due to end.
    attach(*animation, groups, false);
    layer.addAnimation(animation, std::string(key));
    if (AnimationObserver* log = s.log) {
        AnimationObserver::Added record;
        record.kind = AnimationObserver::Kind::implicit;
        record.layer = weak;
        record.key = std::string(key);
        record.animation = animation;
        record.duration = duration;
        log->animationAdded(std::move(record));
    }
    scheduleEnd(duration, Running{{std::move(weak), std::move(animation)}}, std::move(groups));
}

void flip(CATransition& transition, std::string side) {
    transition.setType("flip");
    transition.setSubtype(std::move(side));
}

void addTransition(Block& b, CALayer& layer) {
    auto transition = std::make_shared<CATransition>();
    switch ((b.p.options.rawValue & transitionMask) >> 20) {
    case 1: flip(*transition, "fromLeft"); break;
    case 2: flip(*transition, "fromRight"); break;
    case 3: transition->setType("pageCurl"); break;
    case 4: transition->setType("pageUnCurl"); break;
    case 6: flip(*transition, "fromTop"); break;
    case 7: flip(*transition, "fromBottom"); break;
    // Also taken by 5 and other unlisted values. Zero does not get here, because run turns such a
    // transition into a basic block.
    default: transition->setType("fade"); break;
    }
    addToBlock(b, layer, "transition", std::move(transition), AnimationObserver::Kind::transition);
}

// Relies on the layers holding their final values by now, and empties the entries while handing
// them on, so it may run only once for a block.
void endBlock(Block& b) {
    for (Entry& e : b.entries) {
        auto layer = e.layer.lock();
        // A transition animates the whole layer and has no property value to read.
        if (!layer || e.key == "transition") continue;
        AnimationValue to = layerValue(*layer, e.key);
        if (auto* keyframes = dynamic_cast<CAKeyframeAnimation*>(e.animation.get())) {
            // Changes made outside addKeyframe span the whole animation.
            if (keyframes->keyframes().empty()) keyframes->addKeyframe({0, 1, std::move(to)});
        } else if (auto* basic = dynamic_cast<CABasicAnimation*>(e.animation.get())) {
            // Reaches spring animations too, as they derive from CABasicAnimation.
            basic->setToValue(std::move(to));
        }
    }
    if (!b.entries.empty() && !b.repeats) {
        const bool reverses = ((b.p.kind == AnimationContext::Kind::keyframes ? b.p.keyframeOptions.rawValue
                                                                             : b.p.options.rawValue) &
                               autoreverseBit) != 0;
        Running running;
        running.reserve(b.entries.size());
        for (Entry& e : b.entries) running.emplace_back(std::move(e.layer), std::move(e.animation));
        if (b.driver) {
            // They end with the transition that holds them, finished or cancelled.
            b.driver->whenEnded([running = std::move(running), keepAlive = std::move(b.timerGroups)] {
                finishRunning(running);
            });
        } else {
            // A delay of 0.1 and a duration of 0.3 with autoreverse end after 0.1 + 0.3 * 2 = 0.7
            // seconds.
            scheduleEnd(b.p.delay + b.p.duration * (reverses ? 2 : 1), std::move(running), std::move(b.timerGroups));
        }
    }
    // Comes last, when each animation of the block has joined; a block that made none is sealed as
    // well.
    b.group->seal();
}

// Passes over blocks that do not animate, so a nested block inherits from the nearest one that
// does.
Block* innermostAnimating(State& s) {
    for (auto it = s.blocks.rbegin(); it != s.blocks.rend(); ++it) {
        if ((*it)->animates) return it->get();
    }
    return nullptr;
}

// Makes the implicit transaction on first need. The reference is good only until the stack of
// transactions changes.
Transaction& currentTransaction() {
    State& s = state();
    if (s.transactions.empty()) {
        // The implicit transaction of this turn ends with it.
        Transaction implicit;
        implicit.implicit = true;
        s.transactions.push_back(std::move(implicit));
        Dispatch::DispatchQueue::main().async([] {
            State& st = state();
            if (st.transactions.empty() || !st.transactions.front().implicit) return;
            auto group = std::move(st.transactions.front().group);
            // Erases the front, not the top, since an explicit transaction may still be open above
            // it. It is gone before its group is sealed.
            st.transactions.erase(st.transactions.begin());
            if (group) group->seal();
        });
    }
    return s.transactions.back();
}

} // namespace

// Settles the block's timing, runs the changes with the block on top of the stack, then ends it.
// The order matters: inherited timing decides whether the block animates at all, and the log's
// block number must be known before the first animation is added.
void AnimationContext::run(const Parameters& p, const std::function<void()>& animations,
                           std::function<void(bool)> completion) {
    checkMainThread();
    State& s = state();
    auto owned = std::make_unique<Block>();
    Block& b = *owned;
    b.p = p;
    b.p.duration = sanitized(p.duration);
    b.p.delay = sanitized(p.delay);
    // Cleared in the stored copy; the transition below takes the view from p.
    b.p.transitionView = nullptr;
    // A transition without a transition type animates its changes like any block.
    if (b.p.kind == Kind::transition && (p.options.rawValue & transitionMask) == 0) b.p.kind = Kind::basic;

    const uint64_t flags = p.kind == Kind::keyframes ? p.keyframeOptions.rawValue : p.options.rawValue;
    // A nested block takes the enclosing animation's timing and curve unless it overrides them.
    if (const Block* outer = innermostAnimating(s)) {
        // The delay goes with the duration: a block of 1 second inside one of 0.3 with a delay of
        // 0.1 runs for 0.3 after 0.1.
        if ((flags & overrideDurationBit) == 0) {
            b.p.duration = outer->p.duration;
            b.p.delay = outer->p.delay;
        }
        if (p.kind != Kind::keyframes && (flags & overrideCurveBit) == 0) {
            // Replaces the four curve bits and leaves the block's other options alone.
            b.p.options = UIViewAnimationOptions::bits((b.p.options.rawValue & ~curveMask) | (outer->p.options.rawValue & curveMask));
        }
    }
    // Tested after inheriting, so a nested block of duration 0 still animates when it takes over
    // an enclosing duration.
    b.animates = b.p.duration > 0 && s.withoutAnimation == 0;
    b.recordsChanges = b.p.kind != Kind::transition || b.p.options.contains(UIViewAnimationOptions::allowAnimatedContent());
    // Taken from the block's own flags; repeating is not inherited.
    b.repeats = (flags & repeatBit) != 0;
    b.group = std::make_shared<AnimationGroup>(std::move(completion));
    if (!s.driving.empty()) b.driver = s.driving.back();

    if (AnimationObserver* log = s.log) {
        AnimationObserver::Block entry;
        entry.kind = logKind(b.p.kind);
        entry.duration = b.p.duration;
        entry.delay = b.p.delay;
        entry.options = b.p.options;
        entry.keyframeOptions = b.p.keyframeOptions;
        if (b.p.kind == Kind::spring) entry.spring = AnimationObserver::Spring{b.p.dampingRatio, b.p.initialVelocity};
        b.log = log;
        b.logGeneration = log->generation();
        b.logBlock = log->blockBegan(entry);
    }
    if (b.animates && b.p.kind == Kind::transition && p.transitionView && !actionsDisabled(s)) {
        addTransition(b, p.transitionView->layer());
    }

    s.blocks.push_back(std::move(owned));
    if (animations) animations();
    // Blocks nest strictly: this one is on top again.
    owned = std::move(s.blocks.back());
    s.blocks.pop_back();
    // The block has left the stack, so later changes no longer report to it; owned keeps it alive
    // for this call.
    endBlock(b);
}

void AnimationContext::runKeyframe(double relativeStartTime, double relativeDuration,
                                   const std::function<void()>& animations) {
    checkMainThread();
    State& s = state();
    Block* b = s.blocks.empty() ? nullptr : s.blocks.back().get();
    // Outside a keyframe block the changes just run, and whichever block is innermost records
    // them.
    if (!b || b->p.kind != Kind::keyframes) {
        if (animations) animations();
        return;
    }
    const double start = unitClamped(relativeStartTime, 1);
    // Keeps the key frame within the whole: a start of 0.75 with a duration of 0.5 is cut to 0.25.
    const double duration = unitClamped(relativeDuration, 1 - start);
    // Set aside and put back below, so that a key frame nested in another does not disturb the
    // outer one's list.
    auto savedKeyframe = std::exchange(b->keyframe, std::pair{start, duration});
    auto savedTouched = std::exchange(b->touched, std::vector<size_t>{});
    if (AnimationObserver* log = liveLog(*b)) log->keyframeBegan(b->logBlock, start, duration);

    if (animations) animations();

    // The function has run, so the layers now hold the values this key frame ends at.
    for (size_t i : b->touched) {
        const Entry& e = b->entries[i];
        auto layer = e.layer.lock();
        auto* keyframes = dynamic_cast<CAKeyframeAnimation*>(e.animation.get());
        if (layer && keyframes) keyframes->addKeyframe({start, duration, layerValue(*layer, e.key)});
    }
    b->keyframe = savedKeyframe;
    b->touched = std::move(savedTouched);
}

void AnimationContext::runWithoutAnimation(const std::function<void()>& actions) {
    checkMainThread();
    State& s = state();
    ++s.withoutAnimation;
    if (actions) actions();
    --s.withoutAnimation;
}

void AnimationContext::willChange(CALayer& layer, std::string_view key) {
    State& s = state();
    if (s.withoutAnimation > 0) return;
    if (layer.delegateView()) {
        // A view's layer animates only inside a block.
        if (s.blocks.empty() || !isAnimatableKey(key)) return;
        // Checked only after the early returns, so changes that could not animate are let through
        // on any thread.
        checkMainThread();
        if (actionsDisabled(s)) return;
        // Only the innermost block hears of the change; if that one does not animate, no outer
        // block takes over.
        noteViewChange(*s.blocks.back(), layer, key);
        return;
    }
    // A standalone layer outside a window's tree changes without an animation.
    if (!isAnimatableKey(key) || !inWindowTree(layer)) return;
    checkMainThread();
    if (actionsDisabled(s)) return;
    startImplicitAction(layer, key);
}

void AnimationContext::beginTransaction() {
    checkMainThread();
    State& s = state();
    Transaction t;
    if (!s.transactions.empty()) {
        // Settings are copied but not the completion group, which stays with the enclosing
        // transaction.
        t.disableActions = s.transactions.back().disableActions;
        t.duration = s.transactions.back().duration;
    }
    s.transactions.push_back(std::move(t));
}

void AnimationContext::commitTransaction() {
    checkMainThread();
    State& s = state();
    // The implicit transaction cannot be committed by hand; it ends with its turn.
    if (s.transactions.empty() || s.transactions.back().implicit) return;
    auto group = std::move(s.transactions.back().group);
    // Popped before sealing, so that anything sealing sets off finds the transaction closed.
    s.transactions.pop_back();
    if (group) group->seal();
}

bool AnimationContext::disableActions() {
    checkMainThread();
    return actionsDisabled(state());
}

void AnimationContext::setDisableActions(bool disable) {
    checkMainThread();
    // Outside an explicit transaction this creates the implicit one, so the setting lasts for the
    // rest of the turn.
    currentTransaction().disableActions = disable;
}

double AnimationContext::animationDuration() {
    checkMainThread();
    const State& s = state();
    // Reading creates no implicit transaction; without one the default is returned.
    return s.transactions.empty() ? defaultImplicitDuration : s.transactions.back().duration;
}

void AnimationContext::setAnimationDuration(double duration) {
    checkMainThread();
    currentTransaction().duration = sanitized(duration);
}

void AnimationContext::setCompletionBlock(std::function<void()> completion) {
    checkMainThread();
    Transaction& t = currentTransaction();
    // A completion set before still hears about the animations added while it was set.
    if (t.group) t.group->seal();
    // The new group covers animations added from now on. An empty function leaves the transaction
    // without a group.
    t.group = completion ? std::make_shared<AnimationGroup>([completion = std::move(completion)](bool) { completion(); })
                         : nullptr;
}

// Blocks run inside actions hand their animations to the driver instead of a timer. Calls nest,
// and the innermost driver takes them.
void AnimationContext::runDriven(const std::shared_ptr<AnimationDriver>& driver, const std::function<void()>& actions) {
    checkMainThread();
    State& s = state();
    if (!driver) {
        if (actions) actions();
        return;
    }
    std::erase_if(s.drivers, [](const std::weak_ptr<AnimationDriver>& d) { return d.expired(); });
    // A driver may be used for several calls but is listed once; the list serves driverOf.
    const bool known = std::any_of(s.drivers.begin(), s.drivers.end(),
                                   [&](const std::weak_ptr<AnimationDriver>& d) { return d.lock() == driver; });
    if (!known) s.drivers.push_back(driver);
    s.driving.push_back(driver);
    if (actions) actions();
    s.driving.pop_back();
}

void AnimationContext::afterAnimation(double duration, std::function<void()> action) {
    checkMainThread();
    State& s = state();
    if (!action) return;
    if (!s.driving.empty()) {
        // Under a driver the duration is ignored: the action waits for the driver to end, however
        // long that takes.
        s.driving.back()->whenEnded(std::move(action));
        return;
    }
    Dispatch::DispatchQueue::main().asyncAfter(Dispatch::DispatchTime::now() + sanitized(duration), std::move(action));
}

// Null means that no living driver holds the animation.
std::shared_ptr<AnimationDriver> AnimationContext::driverOf(const CAAnimation& animation) {
    for (const auto& weak : state().drivers) {
        if (auto driver = weak.lock(); driver && driver->holds(animation)) return driver;
    }
    return nullptr;
}

AnimationObserver* AnimationContext::installObserver(AnimationObserver* observer) {
    checkMainThread();
    // Returns the previous observer, so a caller can put it back; null ends the logging.
    return std::exchange(state().log, observer);
}

} // namespace UIKit::detail
