#pragma once

namespace UIKit {

// The views of a transition's two controllers, as the transition moves them.
enum class UITransitionContextViewKey { from, to };

} // namespace UIKit
