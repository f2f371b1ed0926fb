/*
 * Stores the bezel colour and paints it as the view's background, so the two change together, null
 * included.
 */
#include "Outside/ProgressHUD/BezelView.hpp"

namespace ProgressHUD {

BezelView::BezelView() : color_(UIKit::UIColor::white(0.8, 0.6)) {
    UIView::setBackgroundColor(color_);
}

BezelView::~BezelView() = default;

void BezelView::setColor(UIKit::UIColorRef color) {
    color_ = std::move(color);
    UIView::setBackgroundColor(color_);
}

} // namespace ProgressHUD
