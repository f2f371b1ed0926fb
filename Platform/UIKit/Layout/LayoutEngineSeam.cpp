/*
 * Forwards layout events from views to the one shared engine, and makes and destroys the state
 * kept for each view. The free functions hold no logic of their own.
 */
#include "Platform/UIKit/Layout/Detail/LayoutEngine.hpp"
#include "Platform/UIKit/Layout/Detail/ViewLayoutAccess.hpp"
#include "Platform/UIKit/Layout/Detail/ViewLayoutState.hpp"
#include "Platform/UIKit/View/ViewLayoutSeam.hpp"
#include "Platform/UIKit/View/UIView.hpp"


namespace UIKit::detail {

void ViewLayoutStateDeleter::operator()(ViewLayoutState* state) const noexcept {
    // The engine's pending list holds raw pointers to these states, so it has to hear of the end
    // while the state is still whole; deleting first would hand it freed memory.
    LayoutEngine::shared().viewStateWillBeDestroyed(*state);
    delete state;
}

ViewLayoutState& ViewLayoutAccess::state(UIView& view) {
    // Later calls return the same object, so its address stays good until the view drops it.
    if (!view.layoutState_) view.layoutState_.reset(new ViewLayoutState(view));
    return *view.layoutState_;
}

void layoutSolve(UIView& root) { LayoutEngine::shared().solve(root); }
void layoutIntrinsicContentSizeDidChange(UIView& view) { LayoutEngine::shared().intrinsicContentSizeDidChange(view); }
void layoutContentPrioritiesDidChange(UIView& view) { LayoutEngine::shared().contentPrioritiesDidChange(view); }
void layoutTranslatesAutoresizingMaskDidChange(UIView& view) {
    LayoutEngine::shared().translatesAutoresizingMaskDidChange(view);
}
void layoutDirectionDidChange(UIView& view) { LayoutEngine::shared().directionDidChange(view); }
void layoutMarginsDidChange(UIView& view) { LayoutEngine::shared().marginsDidChange(view); }
void layoutSafeAreaInsetsDidChange(UIView& view) { LayoutEngine::shared().safeAreaDidChange(view); }
void layoutGeometryDidChange(UIView& view) { LayoutEngine::shared().geometryDidChange(view); }
// The second view is ignored; the engine is told only which view moved.
void layoutHierarchyDidChange(UIView& view, UIView*) { LayoutEngine::shared().hierarchyDidChange(view); }

} // namespace UIKit::detail
