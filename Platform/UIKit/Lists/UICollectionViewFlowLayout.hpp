#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Lists/UICollectionViewLayout.hpp"
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace UIKit {

// Lays items out in lines, as text flows: along the cross axis until the next item no longer
// fits, then a new line. A line of several items is justified (its first and last items touch
// the section's insets, the rest share the space evenly); a line of one item is centred; items
// are centred across their line's thickness. Each section has an optional header before its
// lines and footer after them, as long as the collection view is wide (vertical) or high
// (horizontal). A delegate that is a UICollectionViewDelegateFlowLayout sizes items, insets,
// spacing and headers per item or section.
class UICollectionViewFlowLayout : public UICollectionViewLayout {
public:
    enum class ScrollDirection : uint8_t { vertical, horizontal };

    ScrollDirection scrollDirection() const { return scrollDirection_; }
    void setScrollDirection(ScrollDirection direction) { change(scrollDirection_, direction); }
    CoreGraphics::CGSize itemSize() const { return itemSize_; }
    void setItemSize(CoreGraphics::CGSize size) { change(itemSize_, size); }
    // Between lines, and between the items of a line.
    CoreGraphics::CGFloat minimumLineSpacing() const { return minimumLineSpacing_; }
    void setMinimumLineSpacing(CoreGraphics::CGFloat spacing) { change(minimumLineSpacing_, spacing); }
    CoreGraphics::CGFloat minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
    void setMinimumInteritemSpacing(CoreGraphics::CGFloat spacing) { change(minimumInteritemSpacing_, spacing); }
    const UIEdgeInsets& sectionInset() const { return sectionInset_; }
    void setSectionInset(const UIEdgeInsets& inset) { change(sectionInset_, inset); }
    // Only the height (vertical) or the width (horizontal) counts; zero means no header.
    CoreGraphics::CGSize headerReferenceSize() const { return headerReferenceSize_; }
    void setHeaderReferenceSize(CoreGraphics::CGSize size) { change(headerReferenceSize_, size); }
    CoreGraphics::CGSize footerReferenceSize() const { return footerReferenceSize_; }
    void setFooterReferenceSize(CoreGraphics::CGSize size) { change(footerReferenceSize_, size); }

    void prepare() override;
    CoreGraphics::CGSize collectionViewContentSize() const override { return contentSize_; }
    std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElements(const CoreGraphics::CGRect& rect) const override;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItem(const Foundation::IndexPath& indexPath) const override;
    std::optional<UICollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryView(std::string_view kind, const Foundation::IndexPath& indexPath) const override;
    // A new length across the scroll direction re-flows the lines.
    bool shouldInvalidateLayoutForBoundsChange(const CoreGraphics::CGRect& newBounds) const override;

private:
    struct SectionMetrics;

    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        invalidateLayout();
    }
    SectionMetrics metrics(UICollectionView& view, int64_t section) const;
    void addSupplementary(std::string_view kind, int64_t section, CoreGraphics::CGFloat length,
                          CoreGraphics::CGFloat& position, CoreGraphics::CGFloat crossLength,
                          std::vector<std::optional<size_t>>& positions);
    void finishLine(size_t first, CoreGraphics::CGFloat position, CoreGraphics::CGFloat thickness,
                    CoreGraphics::CGFloat crossStart, CoreGraphics::CGFloat available);
    CoreGraphics::CGRect oriented(CoreGraphics::CGFloat along, CoreGraphics::CGFloat across, CoreGraphics::CGFloat length,
                                  CoreGraphics::CGFloat breadth) const;

    ScrollDirection scrollDirection_ = ScrollDirection::vertical;
    CoreGraphics::CGSize itemSize_{50, 50};
    CoreGraphics::CGFloat minimumLineSpacing_ = 10;
    CoreGraphics::CGFloat minimumInteritemSpacing_ = 10;
    UIEdgeInsets sectionInset_;
    CoreGraphics::CGSize headerReferenceSize_;
    CoreGraphics::CGSize footerReferenceSize_;

    // What prepare() worked out: every element in order (per section its header, items and
    // footer), with the span of its line along the scroll axis, which only grows from element to
    // element, so a rectangle finds its elements by bisection.
    std::vector<UICollectionViewLayoutAttributes> elements_;
    std::vector<std::pair<CoreGraphics::CGFloat, CoreGraphics::CGFloat>> spans_;
    std::vector<size_t> firstItems_;
    std::vector<size_t> itemCounts_;
    std::vector<std::optional<size_t>> headers_;
    std::vector<std::optional<size_t>> footers_;
    CoreGraphics::CGSize contentSize_;
    CoreGraphics::CGFloat preparedCrossLength_ = -1;
};

} // namespace UIKit
