/*
 * Registration and dequeue both take the identifier from the class given as template argument, so
 * the two sides agree without a string passed by hand. A class must be registered on a collection
 * view before it is dequeued there, and a supplementary view for the same kind too. The dequeue
 * functions cast what the collection view returns and either hand back a non-null pointer of the
 * requested class or end in detail::failDequeue.
 */
#pragma once

#include "Platform/Foundation/Values/IndexPath.hpp"
#include "Platform/UIKit/Lists/UICollectionReusableView.hpp"
#include "Platform/UIKit/Lists/UICollectionView.hpp"
#include "Platform/UIKit/Lists/UICollectionViewCell.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/DequeueFailure.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/ReuseIdentifier.hpp"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

// Cells and supplementary views registered and dequeued by their class alone, under the class's
// reuse identifier. A dequeue that yields another class is a programming error: the reason goes to
// the crash reporter's log, then the process stops.
namespace TesselAppBase {

// The trailing underscore is needed because register is a reserved word in C++.
template <std::derived_from<UIKit::UICollectionViewCell> Cell>
void register_(UIKit::UICollectionView& collectionView) {
    collectionView.registerClass<Cell>(std::string(reuseIdentifier<Cell>()));
}

// The kind is part of the registration, so a view class used for two kinds needs one call for
// each.
template <std::derived_from<UIKit::UICollectionReusableView> View>
void register_(UIKit::UICollectionView& collectionView, std::string_view forSupplementaryViewOfKind) {
    collectionView.registerSupplementaryClass<View>(forSupplementaryViewOfKind, std::string(reuseIdentifier<View>()));
}

template <std::derived_from<UIKit::UICollectionViewCell> Cell>
std::shared_ptr<Cell> dequeueReusableCell(UIKit::UICollectionView& collectionView,
                                          const Foundation::IndexPath& indexPath) {
    const std::string_view identifier = reuseIdentifier<Cell>();
    // The cast gives null for a null result as well as for an object of another class, so both
    // fall through to the failure below.
    if (auto cell = std::dynamic_pointer_cast<Cell>(collectionView.dequeueReusableCell(identifier, indexPath))) {
        return cell;
    }
    // No return follows because this call does not come back; running off the end here would be
    // undefined behaviour.
    detail::failDequeue("cell", identifier, &indexPath);
}

template <std::derived_from<UIKit::UICollectionReusableView> View>
std::shared_ptr<View> dequeueReusableSupplementaryView(UIKit::UICollectionView& collectionView, std::string_view ofKind,
                                                       const Foundation::IndexPath& indexPath) {
    const std::string_view identifier = reuseIdentifier<View>();
    if (auto view = std::dynamic_pointer_cast<View>(
            collectionView.dequeueReusableSupplementaryView(ofKind, identifier, indexPath))) {
        return view;
    }
    detail::failDequeue("supplementary view", identifier, &indexPath);
}

} // namespace TesselAppBase
