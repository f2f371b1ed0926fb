#pragma once

#include "Platform/UIKit/Controllers/UIViewControllerTransitionCoordinatorContext.hpp"

#include <functional>
#include <memory>

namespace UIKit {

class UIView;

// A transition in progress, as the controllers taking part see it (their transitionCoordinator()).
// Alongside animations run inside the transition's animation (at once, with the time left, when
// it already runs; without animation for a transition that is not animated); completions run
// when it ends, finished or cancelled, in the order given, before the controllers' closing
// appearance callbacks.
class UIViewControllerTransitionCoordinator : public virtual UIViewControllerTransitionCoordinatorContext {
public:
    using Context = const UIViewControllerTransitionCoordinatorContext&;
    using Block = std::function<void(Context)>;

    // False (and nothing is kept) when the transition has ended.
    virtual bool animate(Block alongside, Block completion) = 0;
    // The same, for animations of a view outside the transition's container.
    virtual bool animateAlongsideTransition(const std::shared_ptr<UIView>& in, Block alongside, Block completion) = 0;
};

} // namespace UIKit
