/*
 * Passes a layout's invalidation on to its collection view, if one still exists.
 */
#include "Platform/UIKit/Lists/UICollectionViewLayout.hpp"

#include "Platform/UIKit/Lists/UICollectionView.hpp"

namespace UIKit {

void UICollectionViewLayout::invalidateLayout() {
    if (const auto view = collectionView()) view->layoutDidInvalidate();
}

} // namespace UIKit
