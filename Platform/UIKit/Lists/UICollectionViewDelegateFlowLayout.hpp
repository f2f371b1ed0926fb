/*
 * Declares the questions a flow layout asks while it places items. The layout finds these methods
 * by a dynamic cast of the collection view's delegate, so the object set as delegate must really
 * derive from this class; with another delegate the layout reads its own properties directly. The
 * calls come from inside UICollectionViewFlowLayout::prepare(): once per section for the section's
 * values and once per item for its size.
 */
#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/Foundation/Values/IndexPath.hpp"
#include "Platform/UIKit/Lists/UICollectionViewDelegate.hpp"
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"

#include <cstdint>

namespace UIKit {

class UICollectionView;
class UICollectionViewLayout;
class UICollectionViewFlowLayout;

// A collection view delegate that sizes a flow layout's items, spacing and supplementary views
// per item or section. Each answer defaults to the flow layout's own property.
class UICollectionViewDelegateFlowLayout : public UICollectionViewDelegate {
public:
    // The width decides where lines break in a vertical layout, the height in a horizontal one.
    virtual CoreGraphics::CGSize collectionViewSizeForItemAt(UICollectionView& collectionView,
                                                             UICollectionViewLayout& layout,
                                                             const Foundation::IndexPath& indexPath);
    // Counts for a section without items too, which then still takes up its insets.
    virtual UIEdgeInsets collectionViewInsetForSectionAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                                         int64_t section);
    // Added only between two lines, not before the first or after the last.
    virtual CoreGraphics::CGFloat collectionViewMinimumLineSpacingForSectionAt(UICollectionView& collectionView,
                                                                               UICollectionViewLayout& layout,
                                                                               int64_t section);
    // A lower bound: space left on a line of several items widens the gaps.
    virtual CoreGraphics::CGFloat collectionViewMinimumInteritemSpacingForSectionAt(UICollectionView& collectionView,
                                                                                    UICollectionViewLayout& layout,
                                                                                    int64_t section);
    // A length of zero or less along the scroll direction places no header.
    virtual CoreGraphics::CGSize collectionViewReferenceSizeForHeaderInSection(UICollectionView& collectionView,
                                                                               UICollectionViewLayout& layout,
                                                                               int64_t section);
    virtual CoreGraphics::CGSize collectionViewReferenceSizeForFooterInSection(UICollectionView& collectionView,
                                                                               UICollectionViewLayout& layout,
                                                                               int64_t section);
};

} // namespace UIKit
