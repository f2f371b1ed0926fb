#pragma once

namespace UIKit {
class UIView;
}

// What the view core tells the constraint layer. The view core calls these; the constraint layer
// defines them (and ViewLayoutStateDeleter, UIView's anchor, guide, fitting and
// update-constraints members).
namespace UIKit::detail {

// Before the layoutSubviews calls of a pass rooted at `root`: solve and write the frames.
void layoutSolve(UIView& root);
void layoutIntrinsicContentSizeDidChange(UIView& view);
// Hugging or compression resistance changed on either axis.
void layoutContentPrioritiesDidChange(UIView& view);
void layoutTranslatesAutoresizingMaskDidChange(UIView& view);
// The semantic attribute or the inherited layout direction changed.
void layoutDirectionDidChange(UIView& view);
void layoutMarginsDidChange(UIView& view);
void layoutSafeAreaInsetsDidChange(UIView& view);
// The frame, bounds, center or transform changed (after the layer has the new values); also
// for frames written by layoutSolve itself.
void layoutGeometryDidChange(UIView& view);
// The view moved out of `oldSuperview` (none when it had none) into its current superview
// (none when removed); called after the move is complete.
void layoutHierarchyDidChange(UIView& view, UIView* oldSuperview);
// The view was hidden or shown; defined beside the stack view, the one arrangement that reads it.
void layoutHiddenDidChange(UIView& view);

} // namespace UIKit::detail
