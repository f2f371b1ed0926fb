#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/Solver/Solver.hpp"
#include "Platform/UIKit/View/UILayoutPriority.hpp"

#include <memory>
#include <vector>

namespace UIKit {
class UILayoutGuide;
class UIView;
} // namespace UIKit

namespace UIKit::detail {

struct LayoutItem;
struct ViewLayoutState;

// The one constraint engine of the process: every view and guide that takes part in constraints
// has its variables in one solver (trees never share a constraint, so they stay independent
// parts of it). Work is incremental: constraint changes go straight to the solver, and what the
// views report (frames of views that translate their autoresizing masks, intrinsic sizes, guide
// insets) is read again only for the items marked since the last solve. Main thread only.
class LayoutEngine {
public:
    static LayoutEngine& shared();

    // Constraints.
    void activate(NSLayoutConstraint& constraint, UIView* holder);
    void deactivate(NSLayoutConstraint& constraint);
    void constantDidChange(NSLayoutConstraint& constraint);
    void priorityDidChange(NSLayoutConstraint& constraint, UILayoutPriority old);

    // Items.
    void involve(LayoutItem& item);
    void viewStateWillBeDestroyed(ViewLayoutState& state);
    void guideWillBeDestroyed(UILayoutGuide& guide);
    void guideWillBeRemoved(UILayoutGuide& guide);
    void guideInsetsDidChange(UILayoutGuide& guide);
    CoreGraphics::CGRect layoutFrame(const UILayoutGuide& guide);
    void setNeedsUpdateConstraints(UIView& view);

    // What the view core tells.
    void intrinsicContentSizeDidChange(UIView& view);
    void contentPrioritiesDidChange(UIView& view);
    void translatesAutoresizingMaskDidChange(UIView& view);
    void directionDidChange(UIView& view);
    void marginsDidChange(UIView& view);
    void safeAreaDidChange(UIView& view);
    void geometryDidChange(UIView& view);
    void hierarchyDidChange(UIView& view);

    // Solves and writes the frames of the constrained views of the tree below `root`.
    void solve(UIView& root);
    CoreGraphics::CGSize fittingSize(UIView& view, CoreGraphics::CGSize target, UILayoutPriority horizontal,
                                     UILayoutPriority vertical);

private:
    LayoutEngine() = default;

    void install(NSLayoutConstraint& constraint);
    void uninstall(NSLayoutConstraint& constraint);
    void addSystem(std::optional<Layout::Constraint>& slot, Layout::Constraint constraint);
    void removeSystem(std::optional<Layout::Constraint>& slot);
    void setSystemConstant(std::optional<Layout::Constraint>& slot, double constant);
    void markPending(ViewLayoutState& state);
    void markGuidePending(UILayoutGuide& guide);
    void markSystemGuides(ViewLayoutState& state);
    void flush();
    void refreshViewPins(ViewLayoutState& state);
    void refreshIntrinsic(ViewLayoutState& state);
    void refreshGuidePins(UILayoutGuide& guide);
    void dropItem(LayoutItem& item);
    void writeFrames(UIView& view, const LayoutItem* superItem, bool writeThis);
    void logConflict(const NSLayoutConstraint& constraint);

    Layout::Solver solver_;
    std::vector<ViewLayoutState*> pending_;
    std::vector<UILayoutGuide*> pendingGuides_;
    std::vector<std::weak_ptr<UIView>> updates_;
    bool changed_ = false;
};

} // namespace UIKit::detail
