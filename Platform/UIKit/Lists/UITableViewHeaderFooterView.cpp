/*
 * Builds a section header or footer around a content view that the constructor makes and setUp
 * attaches after the base setup.
 */
#include "Platform/UIKit/Lists/UITableViewHeaderFooterView.hpp"

#include "Platform/UIKit/Lists/Detail/ContentView.hpp"

namespace UIKit {

// Delegates so that contentView_ is created in one constructor only.
UITableViewHeaderFooterView::UITableViewHeaderFooterView()
    : UITableViewHeaderFooterView(CoreGraphics::CGRect{0, 0, 320, 28}) {}

UITableViewHeaderFooterView::UITableViewHeaderFooterView(const CoreGraphics::CGRect& frame)
    : UIView(frame), contentView_(detail::makeContentView()) {}

UITableViewHeaderFooterView::~UITableViewHeaderFooterView() = default;

void UITableViewHeaderFooterView::setUp() {
    UIView::setUp();
    detail::installContentView(*this, contentView_);
}

} // namespace UIKit
