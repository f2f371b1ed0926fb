#pragma once

#include "Platform/UIKit/Controllers/UIViewControllerInteractiveTransitioning.hpp"

#include <memory>

namespace UIKit {

// The interaction controller that a gesture drives by fractions: update() while the finger
// moves (the transition's animations show that fraction), then finish() or cancel() (they run
// on to the end or back to the start, at completionSpeed). Calls outside a transition do nothing.
class UIPercentDrivenInteractiveTransition : public UIViewControllerInteractiveTransitioning {
public:
    void startInteractiveTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;

    // Clamped to 0...1.
    void update(double percentComplete);
    void finish();
    void cancel();

    double percentComplete() const { return percentComplete_; }
    double completionSpeed() const override { return completionSpeed_; }
    void setCompletionSpeed(double speed) { completionSpeed_ = speed; }

private:
    std::weak_ptr<UIViewControllerContextTransitioning> context_;
    double percentComplete_ = 0;
    double completionSpeed_ = 1;
};

} // namespace UIKit
