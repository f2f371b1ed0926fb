/*
 * Creates the content view along with the cell but attaches it in setUp(), not in the
 * constructors.
 */
#include "Platform/UIKit/Lists/UICollectionViewCell.hpp"

#include "Platform/UIKit/Lists/Detail/ContentView.hpp"

namespace UIKit {

UICollectionViewCell::UICollectionViewCell() : contentView_(detail::makeContentView()) {}

UICollectionViewCell::UICollectionViewCell(const CoreGraphics::CGRect& frame)
    : UICollectionReusableView(frame), contentView_(detail::makeContentView()) {}

UICollectionViewCell::~UICollectionViewCell() = default;

void UICollectionViewCell::setUp() {
    UICollectionReusableView::setUp();
    // Runs after the base's setup and takes the cell's current size; later changes follow through
    // the autoresizing mask.
    detail::installContentView(*this, contentView_);
}

} // namespace UIKit
