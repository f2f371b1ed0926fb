/*
 * Defines the constructors and destructor; a view has no reuse identifier until a queue that
 * builds it sets one.
 */
#include "Platform/UIKit/Lists/UICollectionReusableView.hpp"

namespace UIKit {

UICollectionReusableView::UICollectionReusableView() = default;
UICollectionReusableView::UICollectionReusableView(const CoreGraphics::CGRect& frame) : UIView(frame) {}
UICollectionReusableView::~UICollectionReusableView() = default;

} // namespace UIKit
