#pragma once

namespace UIKit {

// The two controllers of a transition: the one going away and the one coming in.
enum class UITransitionContextViewControllerKey { from, to };

} // namespace UIKit
