#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/Foundation/Values/IndexPath.hpp"
#include "Platform/UIKit/Lists/UICollectionViewLayoutAttributes.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace UIKit {

class UICollectionView;

// Decides where a collection view's elements go. The collection view calls prepare() before it
// first asks for attributes and again after invalidateLayout(), a reload, or a change of its
// size that shouldInvalidateLayoutForBoundsChange accepts. Subclassed; the base places nothing.
class UICollectionViewLayout {
public:
    UICollectionViewLayout() = default;
    virtual ~UICollectionViewLayout() = default;
    UICollectionViewLayout(const UICollectionViewLayout&) = delete;
    UICollectionViewLayout& operator=(const UICollectionViewLayout&) = delete;

    // The collection view using the layout.
    std::shared_ptr<UICollectionView> collectionView() const { return collectionView_.lock(); }

    virtual void prepare() {}
    virtual CoreGraphics::CGSize collectionViewContentSize() const { return {}; }
    // The elements whose frames meet the rectangle, in the layout's order.
    virtual std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElements(const CoreGraphics::CGRect& rect) const {
        (void)rect;
        return {};
    }
    virtual std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItem(const Foundation::IndexPath& indexPath) const {
        (void)indexPath;
        return std::nullopt;
    }
    virtual std::optional<UICollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryView(std::string_view kind, const Foundation::IndexPath& indexPath) const {
        (void)kind;
        (void)indexPath;
        return std::nullopt;
    }
    virtual bool shouldInvalidateLayoutForBoundsChange(const CoreGraphics::CGRect& newBounds) const {
        (void)newBounds;
        return false;
    }
    // The collection view prepares the layout again at its next layout pass.
    virtual void invalidateLayout();

private:
    friend class UICollectionView;
    std::weak_ptr<UICollectionView> collectionView_;
};

} // namespace UIKit
