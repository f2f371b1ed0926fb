/*
 * Gives each sizing question of the delegate a default answer, read from the layout that asks it.
 * When UICollectionViewFlowLayout::prepare() calls a method the delegate did not override, the
 * call lands here, goes through flowValue and comes back with the layout's own property, so a
 * delegate can override one question and leave the others alone. Nothing is stored, and the
 * collection view and the item or section play no part in the answers.
 */
#include "Platform/UIKit/Lists/UICollectionViewDelegateFlowLayout.hpp"

#include "Platform/UIKit/Lists/UICollectionViewFlowLayout.hpp"

namespace UIKit {

namespace {

// The flow layout's own value when the layout is one; a plain layout has no such property.
template <class Value, class Read>
Value flowValue(UICollectionViewLayout& layout, Read read) {
    // Callers pass the base type, so only a cast at run time tells whether the flow properties
    // exist.
    const auto* flow = dynamic_cast<const UICollectionViewFlowLayout*>(&layout);
    // For another kind of layout a spacing is 0, and sizes and insets are as their default
    // construction leaves them.
    return flow ? read(*flow) : Value{};
}

} // namespace

// One size for the whole layout: 50 by 50 until setItemSize changes it.
CoreGraphics::CGSize UICollectionViewDelegateFlowLayout::collectionViewSizeForItemAt(UICollectionView&,
                                                                                     UICollectionViewLayout& layout,
                                                                                     const Foundation::IndexPath&) {
    return flowValue<CoreGraphics::CGSize>(layout, [](const UICollectionViewFlowLayout& f) { return f.itemSize(); });
}

UIEdgeInsets UICollectionViewDelegateFlowLayout::collectionViewInsetForSectionAt(UICollectionView&,
                                                                                 UICollectionViewLayout& layout, int64_t) {
    return flowValue<UIEdgeInsets>(layout, [](const UICollectionViewFlowLayout& f) { return f.sectionInset(); });
}

CoreGraphics::CGFloat UICollectionViewDelegateFlowLayout::collectionViewMinimumLineSpacingForSectionAt(
    UICollectionView&, UICollectionViewLayout& layout, int64_t) {
    // 10 until the layout's setter changes it.
    return flowValue<CoreGraphics::CGFloat>(layout,
                                            [](const UICollectionViewFlowLayout& f) { return f.minimumLineSpacing(); });
}

CoreGraphics::CGFloat UICollectionViewDelegateFlowLayout::collectionViewMinimumInteritemSpacingForSectionAt(
    UICollectionView&, UICollectionViewLayout& layout, int64_t) {
    return flowValue<CoreGraphics::CGFloat>(
        layout, [](const UICollectionViewFlowLayout& f) { return f.minimumInteritemSpacing(); });
}

CoreGraphics::CGSize UICollectionViewDelegateFlowLayout::collectionViewReferenceSizeForHeaderInSection(
    UICollectionView&, UICollectionViewLayout& layout, int64_t) {
    return flowValue<CoreGraphics::CGSize>(layout,
                                           [](const UICollectionViewFlowLayout& f) { return f.headerReferenceSize(); });
}

CoreGraphics::CGSize UICollectionViewDelegateFlowLayout::collectionViewReferenceSizeForFooterInSection(
    UICollectionView&, UICollectionViewLayout& layout, int64_t) {
    return flowValue<CoreGraphics::CGSize>(layout,
                                           [](const UICollectionViewFlowLayout& f) { return f.footerReferenceSize(); });
}

} // namespace UIKit
