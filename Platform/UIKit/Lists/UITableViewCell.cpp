/*
 * Builds a table row around a content view that the constructor makes and setUp attaches, and
 * keeps selection and highlight as flags.
 */
#include "Platform/UIKit/Lists/UITableViewCell.hpp"

#include "Platform/UIKit/Lists/Detail/ContentView.hpp"

namespace UIKit {

UITableViewCell::UITableViewCell() : UITableViewCell(CoreGraphics::CGRect{0, 0, 320, 44}) {}

UITableViewCell::UITableViewCell(const CoreGraphics::CGRect& frame)
    : UIView(frame), contentView_(detail::makeContentView()) {}

UITableViewCell::~UITableViewCell() = default;

void UITableViewCell::setUp() {
    UIView::setUp();
    detail::installContentView(*this, contentView_);
}

// Changes no appearance; an override that skips this base leaves isSelected stale.
void UITableViewCell::setSelected(bool selected, bool animated) {
    (void)animated;
    selected_ = selected;
}

void UITableViewCell::setHighlighted(bool highlighted, bool animated) {
    (void)animated;
    highlighted_ = highlighted;
}

} // namespace UIKit
