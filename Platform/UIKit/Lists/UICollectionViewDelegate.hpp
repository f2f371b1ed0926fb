#pragma once

#include "Platform/Foundation/Values/IndexPath.hpp"
#include "Platform/UIKit/ScrollView/UIScrollViewDelegate.hpp"

namespace UIKit {

class UICollectionView;

// Hears a collection view's selections; held weakly. Also its scroll-view delegate. Every
// member has the platform's default.
//
// A tap on an item goes: collectionViewShouldSelectItemAt (false refuses it), then
// collectionViewDidDeselectItemAt for the item selected before, then
// collectionViewDidSelectItemAt. selectItem and deselectItem in code tell the delegate nothing.
class UICollectionViewDelegate : public UIScrollViewDelegate {
public:
    virtual bool collectionViewShouldSelectItemAt(UICollectionView& collectionView,
                                                  const Foundation::IndexPath& indexPath) {
        (void)collectionView;
        (void)indexPath;
        return true;
    }
    virtual void collectionViewDidSelectItemAt(UICollectionView& collectionView, const Foundation::IndexPath& indexPath) {
        (void)collectionView;
        (void)indexPath;
    }
    virtual void collectionViewDidDeselectItemAt(UICollectionView& collectionView,
                                                 const Foundation::IndexPath& indexPath) {
        (void)collectionView;
        (void)indexPath;
    }
};

} // namespace UIKit
