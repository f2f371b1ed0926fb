#pragma once

#include <functional>
#include <optional>
#include <string>

namespace UIKit {

// An animation attached to a layer under a key. The base keeps its timing and what to do when it
// stops: didStop(true) when it ran to its end, didStop(false) when it was removed first.
class CAAnimation {
public:
    CAAnimation() = default;
    virtual ~CAAnimation() = default;
    CAAnimation(const CAAnimation&) = delete;
    CAAnimation& operator=(const CAAnimation&) = delete;

    // Seconds; the time it runs once started.
    double duration() const { return duration_; }
    void setDuration(double duration) { duration_ = duration; }
    // Seconds after it was added that it starts (a view animation's delay): there is no media
    // clock of its own, the dispatch clock decides when it ends.
    double beginTime() const { return beginTime_; }
    void setBeginTime(double beginTime) { beginTime_ = beginTime; }
    const std::optional<std::string>& keyPath() const { return keyPath_; }
    void setKeyPath(std::optional<std::string> keyPath) { keyPath_ = std::move(keyPath); }
    // The dispatch clock's seconds when its layer took it (CACurrentMediaTime()); what it shows
    // is read from there.
    double addedTime() const { return addedTime_; }
    void setAddedTime(double seconds) { addedTime_ = seconds; }
    // Its pace: "linear" (also for none), "easeIn", "easeOut", "easeInEaseOut" or "default".
    const std::optional<std::string>& timingFunction() const { return timingFunction_; }
    void setTimingFunction(std::optional<std::string> name) { timingFunction_ = std::move(name); }
    // Runs back after each run forwards; repeats this often (infinity: until it is removed).
    bool autoreverses() const { return autoreverses_; }
    void setAutoreverses(bool autoreverses) { autoreverses_ = autoreverses; }
    float repeatCount() const { return repeatCount_; }
    void setRepeatCount(float count) { repeatCount_ = count; }

    // Runs once, at the first stop.
    void setStopHandler(std::function<void(bool finished)> handler) { stopHandler_ = std::move(handler); }
    bool hasStopped() const { return stopped_; }

    // Called by the layer; later calls after the first do nothing.
    virtual void didStop(bool finished);

private:
    double duration_ = 0;
    double beginTime_ = 0;
    std::optional<std::string> keyPath_;
    double addedTime_ = 0;
    std::optional<std::string> timingFunction_;
    bool autoreverses_ = false;
    float repeatCount_ = 0;
    std::function<void(bool)> stopHandler_;
    bool stopped_ = false;
};

} // namespace UIKit
