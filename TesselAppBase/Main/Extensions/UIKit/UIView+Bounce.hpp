#pragma once

#include <functional>
#include <memory>

namespace UIKit {
class UIView;
}

namespace TesselAppBase::UIView {

// Scales the view up by `scale` over the first half of `duration` and back over the second, as
// one cubic-paced keyframe animation, its centre kept. The completion hears whether the
// animation finished. Without a view nothing happens and the completion is not called.
void bounce(const std::shared_ptr<UIKit::UIView>& view, double scale, double duration,
            std::function<void(bool finished)> completion = nullptr);

} // namespace TesselAppBase::UIView
