#pragma once

#include "Platform/UIKit/Gestures/UITapGestureRecognizer.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <cstdint>
#include <memory>
#include <utility>

namespace TesselAppBase {

// A tap recognizer for `numberOfTaps` taps that calls the action on the target (held weakly),
// added to the view, which becomes interactive. The view keeps the recognizer; the caller may
// adjust it further.
template <class Target, class Action>
std::shared_ptr<UIKit::UITapGestureRecognizer> addTapGestureWithTarget(UIKit::UIView& view,
                                                                       const std::shared_ptr<Target>& target,
                                                                       Action action, int64_t numberOfTaps = 1) {
    auto recognizer = UIKit::make<UIKit::UITapGestureRecognizer>();
    recognizer->addTarget(target, std::move(action));
    recognizer->setNumberOfTapsRequired(numberOfTaps);
    view.addGestureRecognizer(recognizer);
    view.setUserInteractionEnabled(true);
    return recognizer;
}

} // namespace TesselAppBase
