// The interaction works through the viewer that controls show, so its members live beside them.
#include "Platform/UIKit/View/UILargeContentViewerInteraction.hpp"

#include "Platform/UIKit/Controls/Detail/LargeContentViewerPresenter.hpp"
#include "Platform/UIKit/View/UIView.hpp"

namespace UIKit {

UILargeContentViewerInteraction::UILargeContentViewerInteraction()
    : presenter_(detail::LargeContentViewerPresenter::make()) {}

UILargeContentViewerInteraction::~UILargeContentViewerInteraction() = default;

void UILargeContentViewerInteraction::willMove(const std::shared_ptr<UIView>& view) {
    if (const std::shared_ptr<UIView> old = this->view(); old && old != view) presenter_->detach(*old);
    UIInteraction::willMove(view);
}

void UILargeContentViewerInteraction::didMove(const std::shared_ptr<UIView>& view) {
    UIInteraction::didMove(view);
    if (view) presenter_->attach(*view);
}

} // namespace UIKit
