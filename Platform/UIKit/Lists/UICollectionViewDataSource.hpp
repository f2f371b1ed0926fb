#pragma once

#include "Platform/Foundation/Values/IndexPath.hpp"

#include <cstdint>
#include <memory>
#include <string_view>

namespace UIKit {

class UICollectionReusableView;
class UICollectionView;
class UICollectionViewCell;

// Tells a collection view what it shows; held weakly. Counts are asked again on reloadData;
// cells and supplementary views are asked for each time they come into view, and should come
// from the collection view's dequeue functions.
class UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;

    virtual int64_t numberOfSections(UICollectionView& collectionView) {
        (void)collectionView;
        return 1;
    }
    virtual int64_t collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int64_t section) = 0;
    virtual std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAt(UICollectionView& collectionView,
                                                                              const Foundation::IndexPath& indexPath) = 0;
    // For each supplementary view the layout places (a flow layout's headers and footers).
    virtual std::shared_ptr<UICollectionReusableView>
    collectionViewViewForSupplementaryElementOfKind(UICollectionView& collectionView, std::string_view kind,
                                                    const Foundation::IndexPath& indexPath) {
        (void)collectionView;
        (void)kind;
        (void)indexPath;
        return nullptr;
    }
};

} // namespace UIKit
