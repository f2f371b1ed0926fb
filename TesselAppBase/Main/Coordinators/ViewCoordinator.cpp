/*
 * Holds the parts of ViewCoordinator that do not depend on the child's type, so the template only
 * forwards to them. Embedding runs from viewDidLoad, and finishing chooses between popping a
 * navigation stack and dismissing a presentation. The bottom bar questions are put to the child
 * through a runtime cast.
 */
#include "TesselAppBase/Main/Coordinators/ViewCoordinator.hpp"

#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerTransitionCoordinator.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/NSLayoutConstraint+Edges.hpp"

namespace TesselAppBase::detail {

void embedChild(UIKit::UIViewController& coordinator, const std::shared_ptr<UIKit::UIViewController>& child) {
    // The view must already be loaded, because it is dereferenced below; viewDidLoad, the caller,
    // guarantees that.
    const std::shared_ptr<UIKit::UIView> view = coordinator.viewIfLoaded();
    const auto self = std::static_pointer_cast<UIKit::UIViewController>(coordinator.shared_from_this());
    // UIKit's containment order: addChild before the child's view is inserted, didMove once it is
    // in place.
    coordinator.addChild(child);
    child->loadViewIfNeeded();
    const std::shared_ptr<UIKit::UIView> childView = child->view();
    // Otherwise the autoresizing mask would become constraints that compete with the edge
    // constraints.
    childView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Must come before activation, since constraints between two views need a common ancestor.
    view->addSubview(childView);
    // The view's edges, not its safe area: the child decides what goes under the bars.
    UIKit::NSLayoutConstraint::activate(edgeConstraints(*childView, *view));
    child->didMove(self);
}

void finishCoordinator(UIKit::UIViewController& coordinator, bool animated, std::function<void()> completion) {
    // With the stack [root, coordinator] this pops; with [coordinator] alone there is nothing to
    // pop to, so control goes on to the presentation check.
    if (const auto navigationController = coordinator.navigationController();
        navigationController && navigationController->viewControllers().size() > 1) {
        navigationController->popViewController(animated);
        if (animated) {
            // Asked for after the pop, which is what starts the transition. If there is none,
            // completion has not been moved from and is called directly below.
            if (const auto transition = coordinator.transitionCoordinator()) {
                transition->animate(nullptr, [completion = std::move(completion)](
                                                 UIKit::UIViewControllerTransitionCoordinator::Context) {
                    if (completion) completion();
                });
                return;
            }
        }
        if (completion) completion();
        return;
    }
    if (const auto presenting = coordinator.presentingViewController()) {
        presenting->dismiss(animated, std::move(completion));
    }
}

void illegalBottomBarAssignment() {
    Base::fatalError("Illegal assignment of hidesBottomBarWhenPushed. "
                     "Visibility of bottom bar delegated to members of `BottomBarVisibility`.");
}

bool childDefinesBottomBarVisibilityContext(const UIKit::UIViewController& child) {
    // A cast across to an interface the controller may also implement; null means it does not, and
    // the answer is false.
    const auto* visibility = dynamic_cast<const BottomBarVisibility*>(&child);
    return visibility && visibility->definesBottomBarVisibilityContext();
}

bool childPrefersBottomBarHidden(const UIKit::UIViewController& child) {
    const auto* visibility = dynamic_cast<const BottomBarVisibility*>(&child);
    return visibility && visibility->prefersBottomBarHidden();
}

} // namespace TesselAppBase::detail
