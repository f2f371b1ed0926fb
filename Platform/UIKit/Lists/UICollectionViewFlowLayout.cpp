/*
 * Turns counts and sizes into a flat list of placed elements, then answers lookups from that list
 * alone. prepare() walks the sections with a running position along the scroll axis;
 * addSupplementary places headers and footers, and finishLine places a line once its last item is
 * known. The lookup methods only read what prepare() left, so they find nothing before it has run.
 * Both scroll directions share this code, which reckons in lengths along and across the scroll
 * axis and turns them into x and y in oriented().
 */
#include "Platform/UIKit/Lists/UICollectionViewFlowLayout.hpp"

#include "Platform/UIKit/Lists/UICollectionView.hpp"
#include "Platform/UIKit/Lists/UICollectionViewDelegateFlowLayout.hpp"

#include <algorithm>

namespace UIKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using Foundation::IndexPath;

namespace {

// Lengths that differ by less than this still fit (sums of fractions of points).
constexpr CGFloat fitTolerance = 1e-9;

} // namespace

// One section's answers, gathered once so that the delegate is not asked for them again at each
// item. metrics() fills the fields by position, so their order must match its two return lists.
struct UICollectionViewFlowLayout::SectionMetrics {
    UIEdgeInsets inset;
    CGFloat lineSpacing;
    CGFloat interitemSpacing;
    CGSize header;
    CGSize footer;
};

UICollectionViewFlowLayout::SectionMetrics UICollectionViewFlowLayout::metrics(UICollectionView& view,
                                                                               int64_t section) const {
    // The delegate's methods take a layout that is not const, while this method is const.
    auto& self = const_cast<UICollectionViewFlowLayout&>(*this);
    // Null both for no delegate and for one of another type; either way the layout's own
    // properties apply.
    if (const auto flow = std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(view.delegate())) {
        return {flow->collectionViewInsetForSectionAt(view, self, section),
                flow->collectionViewMinimumLineSpacingForSectionAt(view, self, section),
                flow->collectionViewMinimumInteritemSpacingForSectionAt(view, self, section),
                flow->collectionViewReferenceSizeForHeaderInSection(view, self, section),
                flow->collectionViewReferenceSizeForFooterInSection(view, self, section)};
    }
    return {sectionInset_, minimumLineSpacing_, minimumInteritemSpacing_, headerReferenceSize_, footerReferenceSize_};
}

// For along 100, across 20, length 50 and breadth 80, a vertical layout gives x 20, y 100, width
// 80, height 50; a horizontal one gives x 100, y 20, width 50, height 80.
CGRect UICollectionViewFlowLayout::oriented(CGFloat along, CGFloat across, CGFloat length, CGFloat breadth) const {
    return scrollDirection_ == ScrollDirection::vertical ? CGRect{across, along, breadth, length}
                                                         : CGRect{along, across, length, breadth};
}

// Places a header or footer over the whole cross length, without the section's insets, and moves
// position past it. No line may be open at the call: elements_ and spans_ must match index for
// index, and an open line has elements but no spans yet.
void UICollectionViewFlowLayout::addSupplementary(std::string_view kind, int64_t section, CGFloat length,
                                                  CGFloat& position, CGFloat crossLength,
                                                  std::vector<std::optional<size_t>>& positions) {
    if (length <= 0) {
        // The empty entry keeps the list indexed by section.
        positions.push_back(std::nullopt);
        return;
    }
    positions.push_back(elements_.size());
    UICollectionViewLayoutAttributes attributes =
        UICollectionViewLayoutAttributes::forSupplementaryView(std::string(kind), IndexPath{section, 0});
    attributes.frame = oriented(position, 0, length, crossLength);
    elements_.push_back(std::move(attributes));
    spans_.emplace_back(position, position + length);
    position += length;
}

// Places the open line, which is the elements from first to the end; there must be at least one.
// Five items 50 wide in 320 leave 70, so the four gaps are 17.5 each and the items start at 0,
// 67.5, 135, 202.5 and 270.
void UICollectionViewFlowLayout::finishLine(size_t first, CGFloat position, CGFloat thickness, CGFloat crossStart,
                                            CGFloat available) {
    const bool vertical = scrollDirection_ == ScrollDirection::vertical;
    const size_t count = elements_.size() - first;
    CGFloat itemsLength = 0;
    for (size_t i = first; i < elements_.size(); ++i) {
        itemsLength += vertical ? elements_[i].frame.size.width : elements_[i].frame.size.height;
    }
    // A single item broader than the space gets a negative share and sticks out equally on both
    // sides.
    CGFloat across = count == 1 ? crossStart + (available - itemsLength) / 2 : crossStart;
    const CGFloat gap = count > 1 ? (available - itemsLength) / static_cast<CGFloat>(count - 1) : 0;
    for (size_t i = first; i < elements_.size(); ++i) {
        CGRect& frame = elements_[i].frame;
        const CGFloat breadth = vertical ? frame.size.width : frame.size.height;
        const CGFloat length = vertical ? frame.size.height : frame.size.width;
        frame = oriented(position + (thickness - length) / 2, across, length, breadth);
        across += breadth + gap;
        // The line's span rather than the item's own: centred items of unequal length would end
        // out of order, and the bisection in layoutAttributesForElements needs ends that do not
        // fall.
        spans_.emplace_back(position, position + thickness);
    }
}

void UICollectionViewFlowLayout::prepare() {
    // Cleared before the view is looked up, so a layout that has lost its collection view keeps no
    // old elements.
    elements_.clear();
    spans_.clear();
    firstItems_.clear();
    itemCounts_.clear();
    headers_.clear();
    footers_.clear();
    contentSize_ = {};
    const auto view = collectionView();
    if (!view) return;
    const bool vertical = scrollDirection_ == ScrollDirection::vertical;
    const auto flow = std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(view->delegate());
    const CGRect bounds = view->bounds();
    const UIEdgeInsets contentInset = view->adjustedContentInset();
    const CGFloat crossLength = std::max<CGFloat>(
        0, vertical ? bounds.size.width - contentInset.left - contentInset.right
                    : bounds.size.height - contentInset.top - contentInset.bottom);
    // The full length, before content insets, because shouldInvalidateLayoutForBoundsChange
    // compares it with full bounds.
    preparedCrossLength_ = vertical ? bounds.size.width : bounds.size.height;

    CGFloat position = 0;
    const int64_t sections = view->numberOfSections();
    for (int64_t section = 0; section < sections; ++section) {
        const SectionMetrics m = metrics(*view, section);
        const CGFloat insetBefore = vertical ? m.inset.top : m.inset.left;
        const CGFloat insetAfter = vertical ? m.inset.bottom : m.inset.right;
        const CGFloat crossStart = vertical ? m.inset.left : m.inset.top;
        const CGFloat available = crossLength - crossStart - (vertical ? m.inset.right : m.inset.bottom);

        addSupplementary(UICollectionView::elementKindSectionHeader, section,
                         vertical ? m.header.height : m.header.width, position, crossLength, headers_);
        position += insetBefore;
        // Taken after the header is added, so item i of the section is the element at this index
        // plus i.
        firstItems_.push_back(elements_.size());
        const int64_t items = view->numberOfItems(section);
        itemCounts_.push_back(static_cast<size_t>(items));
        size_t lineFirst = elements_.size();
        CGFloat used = 0;
        CGFloat thickness = 0;
        for (int64_t item = 0; item < items; ++item) {
            IndexPath path = IndexPath::forItem(item, section);
            const CGSize size = flow ? flow->collectionViewSizeForItemAt(*view, *this, path) : itemSize_;
            const CGFloat breadth = vertical ? size.width : size.height;
            const CGFloat length = vertical ? size.height : size.width;
            const bool lineHasItems = elements_.size() > lineFirst;
            // With items 50 wide, spacing 10 and 320 available, five items use 290; a sixth would
            // need 350 and starts a new line. The first item of a line is taken even if it is too
            // broad, so each line holds at least one.
            if (lineHasItems && used + m.interitemSpacing + breadth > available + fitTolerance) {
                finishLine(lineFirst, position, thickness, crossStart, available);
                position += thickness + m.lineSpacing;
                lineFirst = elements_.size();
                used = 0;
                thickness = 0;
            }
            used += (elements_.size() > lineFirst ? m.interitemSpacing : 0) + breadth;
            thickness = std::max(thickness, length);
            UICollectionViewLayoutAttributes attributes = UICollectionViewLayoutAttributes::forCell(std::move(path));
            // Only the size matters here; finishLine reads it and sets the real frame when the
            // line's thickness and item count are known.
            attributes.frame = oriented(0, 0, length, breadth);
            elements_.push_back(std::move(attributes));
        }
        // The loop closes a line only when the next item overflows it, so the last one is still
        // open here. A section without items has none.
        if (elements_.size() > lineFirst) {
            finishLine(lineFirst, position, thickness, crossStart, available);
            position += thickness;
        }
        position += insetAfter;
        addSupplementary(UICollectionView::elementKindSectionFooter, section,
                         vertical ? m.footer.height : m.footer.width, position, crossLength, footers_);
    }
    contentSize_ = vertical ? CGSize{crossLength, position} : CGSize{position, crossLength};
}

std::vector<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForElements(const CGRect& rect) const {
    const bool vertical = scrollDirection_ == ScrollDirection::vertical;
    const CGFloat start = vertical ? rect.minY() : rect.minX();
    const CGFloat end = vertical ? rect.maxY() : rect.maxX();
    // Finds the first element whose line ends beyond the rectangle's start; one that ends exactly
    // there is left out.
    auto first = std::partition_point(spans_.begin(), spans_.end(),
                                      [&](const std::pair<CGFloat, CGFloat>& span) { return span.second <= start; });
    std::vector<UICollectionViewLayoutAttributes> found;
    for (auto span = first; span != spans_.end() && span->first < end; ++span) {
        const auto& attributes = elements_[static_cast<size_t>(span - spans_.begin())];
        // The spans cover whole lines, so an item beside the rectangle, or shorter than its line,
        // is dropped here.
        if (attributes.frame.intersects(rect)) found.push_back(attributes);
    }
    return found;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForItem(const IndexPath& indexPath) const {
    if (indexPath.count() != 2) return std::nullopt;
    const int64_t section = indexPath[0];
    const int64_t item = indexPath[1];
    // Negative numbers are refused before the casts to size_t, which would turn them into huge
    // indexes.
    if (section < 0 || static_cast<size_t>(section) >= firstItems_.size() || item < 0) return std::nullopt;
    const auto s = static_cast<size_t>(section);
    if (static_cast<size_t>(item) >= itemCounts_[s]) return std::nullopt;
    return elements_[firstItems_[s] + static_cast<size_t>(item)];
}

std::optional<UICollectionViewLayoutAttributes>
UICollectionViewFlowLayout::layoutAttributesForSupplementaryView(std::string_view kind, const IndexPath& indexPath) const {
    if (indexPath.count() != 2) return std::nullopt;
    const int64_t section = indexPath[0];
    if (section < 0 || static_cast<size_t>(section) >= headers_.size()) return std::nullopt;
    const auto s = static_cast<size_t>(section);
    // Stays empty for an unknown kind, which gets the same answer as a section without that
    // element. The path's second index is not looked at.
    std::optional<size_t> index;
    if (kind == UICollectionView::elementKindSectionHeader) index = headers_[s];
    if (kind == UICollectionView::elementKindSectionFooter) index = footers_[s];
    if (!index) return std::nullopt;
    return elements_[*index];
}

// Scrolling changes only the origin of the bounds, so it does not cause a new layout; a new length
// along the scroll axis does not either.
bool UICollectionViewFlowLayout::shouldInvalidateLayoutForBoundsChange(const CGRect& newBounds) const {
    const CGFloat cross = scrollDirection_ == ScrollDirection::vertical ? newBounds.size.width : newBounds.size.height;
    return cross != preparedCrossLength_;
}

} // namespace UIKit
