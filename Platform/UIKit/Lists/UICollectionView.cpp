/*
 * Keeps a map of the views on screen and rebuilds it in each layout pass from what the layout
 * reports for the current bounds. Two flags drive the work: dataLoaded_ guards the cached item
 * counts and layoutPrepared_ guards the layout's prepare(), and setters lower them so that the
 * next pass catches up. Views come from the data source, which is expected to dequeue them here,
 * and return to the queues when their key drops out of the map. Selection is held as an index
 * path, not in the cells, so it outlives the views that show it.
 */
#include "Platform/UIKit/Lists/UICollectionView.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/UIKit/Lists/Detail/CheckedCount.hpp"
#include "Platform/UIKit/Lists/Detail/TouchedSubview.hpp"

#include <algorithm>

namespace UIKit {

using Category = UICollectionViewLayoutAttributes::Category;
using CoreGraphics::CGRect;
using Foundation::IndexPath;

// The layout is only stored here; it learns of its collection view in setUp(), since
// shared_from_this() needs an owning shared_ptr that does not exist during construction.
UICollectionView::UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UIScrollView(frame), layout_(std::move(layout)) {}

UICollectionView::~UICollectionView() = default;

void UICollectionView::setUp() {
    UIScrollView::setUp();
    if (layout_) layout_->collectionView_ = std::static_pointer_cast<UICollectionView>(shared_from_this());
}

// The old layout is detached before the new one is attached, so it no longer points at this view.
// Views on screen were placed by the old layout and go back to the queues; the cached counts stay,
// because the data has not changed.
void UICollectionView::setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout) {
    if (layout_ == layout) return;
    if (layout_) layout_->collectionView_.reset();
    layout_ = std::move(layout);
    if (layout_) layout_->collectionView_ = std::static_pointer_cast<UICollectionView>(shared_from_this());
    recycleAll();
    layoutDidInvalidate();
}

// Lowering dataLoaded_ makes the next reader of the counts ask the new source; the views of the
// old one are recycled first.
void UICollectionView::setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    recycleAll();
    dataLoaded_ = false;
    layoutDidInvalidate();
}

void UICollectionView::setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate) {
    // The base takes a copy before the next line moves from the parameter; swapped, it would
    // receive an empty pointer.
    UIScrollView::setDelegate(delegate);
    delegate_ = std::move(delegate);
    // A flow layout's sizes may come from the delegate.
    layoutDidInvalidate();
}

// Only marks the work: prepare() runs in the next layoutSubviews(), so several invalidations in a
// row cost one preparation.
void UICollectionView::layoutDidInvalidate() {
    layoutPrepared_ = false;
    setNeedsLayout();
}

// MARK: Registration and reuse

void UICollectionView::register_(CellFactory factory, std::string identifier) {
    cellQueue_.registerFactory(std::move(factory), std::move(identifier));
}

// Each kind has its own queue, so one identifier can be registered for both headers and footers
// without mixing their views.
void UICollectionView::registerSupplementary(SupplementaryFactory factory, std::string_view kind, std::string identifier) {
    auto found = supplementaryQueues_.find(kind);
    if (found == supplementaryQueues_.end()) found = supplementaryQueues_.emplace(std::string(kind), detail::ReuseQueue<UICollectionReusableView>{}).first;
    found->second.registerFactory(std::move(factory), std::move(identifier));
}

// The index path does not affect which cell is returned; it serves the error message alone.
std::shared_ptr<UICollectionViewCell> UICollectionView::dequeueReusableCell(std::string_view identifier,
                                                                            const IndexPath& indexPath) {
    std::shared_ptr<UICollectionViewCell> cell = cellQueue_.dequeue(identifier);
    if (!cell) {
        Base::fatalError("UICollectionView: unable to dequeue a cell with identifier \"" + std::string(identifier) +
                         "\" for " + indexPath.description() + ": no class is registered for it");
    }
    return cell;
}

std::shared_ptr<UICollectionReusableView> UICollectionView::dequeueReusableSupplementaryView(std::string_view kind,
                                                                                           std::string_view identifier,
                                                                                           const IndexPath& indexPath) {
    const auto found = supplementaryQueues_.find(kind);
    std::shared_ptr<UICollectionReusableView> view = found != supplementaryQueues_.end() ? found->second.dequeue(identifier) : nullptr;
    if (!view) {
        Base::fatalError("UICollectionView: unable to dequeue a supplementary view of kind \"" + std::string(kind) +
                         "\" with identifier \"" + std::string(identifier) + "\" for " + indexPath.description() +
                         ": no class is registered for it");
    }
    return view;
}

// MARK: Data

void UICollectionView::loadDataIfNeeded() {
    if (dataLoaded_) return;
    // Raised before the source is asked, so a source that calls numberOfSections() or
    // numberOfItems() from its answer sees the counts gathered so far instead of recursing.
    // Without a source the counts stay empty until setDataSource() or reloadData() lowers the
    // flag.
    dataLoaded_ = true;
    itemCounts_.clear();
    const auto source = dataSource();
    if (!source) return;
    const int64_t sections = detail::checkedCount(source->numberOfSections(*this), "UICollectionView", "sections", -1);
    // The cast relies on checkedCount() never returning a negative number, which would become a
    // huge size.
    itemCounts_.reserve(static_cast<size_t>(sections));
    for (int64_t section = 0; section < sections; ++section) {
        itemCounts_.push_back(detail::checkedCount(source->collectionViewNumberOfItemsInSection(*this, section),
                                                   "UICollectionView", "items", section));
    }
}

int64_t UICollectionView::numberOfSections() {
    loadDataIfNeeded();
    return static_cast<int64_t>(itemCounts_.size());
}

int64_t UICollectionView::numberOfItems(int64_t section) {
    loadDataIfNeeded();
    if (section < 0 || section >= static_cast<int64_t>(itemCounts_.size())) return 0;
    return itemCounts_[static_cast<size_t>(section)];
}

// Reads the cached counts without loading them, so a caller loads first, as selectItem() does.
// With counts {3, 0}, the path [0, 2] is contained, while [0, 3] and [1, 0] are not; a path
// without exactly two indexes never is.
bool UICollectionView::contains(const IndexPath& indexPath) const {
    if (indexPath.count() != 2) return false;
    const int64_t section = indexPath[0];
    return section >= 0 && section < static_cast<int64_t>(itemCounts_.size()) && indexPath[1] >= 0 &&
           indexPath[1] < itemCounts_[static_cast<size_t>(section)];
}

void UICollectionView::reloadData() {
    recycleAll();
    // Cleared directly, without telling the delegate. No cell needs updating: those on screen have
    // just been recycled, and materialize() sets the state of each cell it hands out.
    selected_.reset();
    dataLoaded_ = false;
    loadDataIfNeeded();
    layoutDidInvalidate();
}

// MARK: What is in view

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const {
    // The map sorts by category, then kind, then index path, so cells with the same kind come out
    // in index-path order.
    std::vector<std::shared_ptr<UICollectionViewCell>> cells;
    for (const auto& [key, view] : shown_) {
        if (key.category != Category::cell) continue;
        if (auto cell = std::dynamic_pointer_cast<UICollectionViewCell>(view)) cells.push_back(std::move(cell));
    }
    return cells;
}

std::vector<IndexPath> UICollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> paths;
    for (const auto& [key, view] : shown_) {
        if (key.category == Category::cell) paths.push_back(key.indexPath);
    }
    return paths;
}

std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItem(const IndexPath& indexPath) const {
    // Cells are looked up under an empty kind, so a layout must leave representedElementKind empty
    // in its cell attributes for this to find them.
    const auto found = shown_.find(ElementKey{Category::cell, {}, indexPath});
    return found != shown_.end() ? std::dynamic_pointer_cast<UICollectionViewCell>(found->second) : nullptr;
}

std::optional<IndexPath> UICollectionView::indexPath(const UICollectionViewCell& cell) const {
    // A linear search by object identity, over the views on screen only; a cell waiting in a queue
    // has no path.
    for (const auto& [key, view] : shown_) {
        if (key.category == Category::cell && view.get() == &cell) return key.indexPath;
    }
    return std::nullopt;
}

std::shared_ptr<UICollectionReusableView> UICollectionView::supplementaryView(std::string_view kind,
                                                                            const IndexPath& indexPath) const {
    const auto found = shown_.find(ElementKey{Category::supplementaryView, std::string(kind), indexPath});
    return found != shown_.end() ? found->second : nullptr;
}

// MARK: Layout

std::shared_ptr<UICollectionReusableView> UICollectionView::materialize(const UICollectionViewLayoutAttributes& attributes) {
    const auto source = dataSource();
    if (!source) return nullptr;
    std::shared_ptr<UICollectionReusableView> view;
    if (attributes.representedElementCategory == Category::cell) {
        std::shared_ptr<UICollectionViewCell> cell = source->collectionViewCellForItemAt(*this, attributes.indexPath);
        if (!cell) {
            Base::preconditionFailure("UICollectionView: the data source returned no cell for " +
                                      attributes.indexPath.description());
            return nullptr;
        }
        // Set after the data source has configured the cell, because a reused cell may still carry
        // the state of its former item.
        cell->setHighlighted(false);
        cell->setSelected(selected_ == attributes.indexPath);
        view = std::move(cell);
    } else {
        view = source->collectionViewViewForSupplementaryElementOfKind(*this, attributes.representedElementKind,
                                                                       attributes.indexPath);
        if (!view) return nullptr;
    }
    if (view->superview().get() != this) addSubview(view);
    return view;
}

// Takes a view off screen and offers it to the queue of its category and kind. The queue decides
// whether to keep it; a supplementary view whose kind has no queue is released.
void UICollectionView::recycle(const ElementKey& key, std::shared_ptr<UICollectionReusableView> view) {
    if (!view) return;
    if (view->superview().get() == this) view->removeFromSuperview();
    if (key.category == Category::cell) {
        auto cell = std::dynamic_pointer_cast<UICollectionViewCell>(std::move(view));
        if (!cell) return;
        // A cell that leaves during a press must not stay pressed, or lifting the finger could
        // select whichever item it shows next.
        if (pressed_.lock() == cell) pressed_.reset();
        cell->setHighlighted(false);
        cellQueue_.enqueue(std::move(cell));
        return;
    }
    const auto queue = supplementaryQueues_.find(key.kind);
    if (queue != supplementaryQueues_.end()) queue->second.enqueue(std::move(view));
}

void UICollectionView::recycleAll() {
    // The views are moved out while the keys stay, leaving null entries until clear() removes
    // them.
    for (auto& [key, view] : shown_) recycle(key, std::move(view));
    shown_.clear();
}

void UICollectionView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    loadDataIfNeeded();
    if (!layout_) return;
    const CGRect visible = bounds();
    // The layout is asked about the new bounds only when it is prepared; otherwise it prepares
    // anyway.
    if (layoutPrepared_ && layout_->shouldInvalidateLayoutForBoundsChange(visible)) layoutPrepared_ = false;
    if (!layoutPrepared_) {
        // Prepared before setting the flag, so that a layout reading the data does not loop.
        layoutPrepared_ = true;
        // An invalidation raised inside prepare() lowers the flag again, so the following pass
        // prepares once more.
        layout_->prepare();
    }
    setContentSize(layout_->collectionViewContentSize());

    // What leaves goes back first, so that what comes in reuses its views.
    const std::vector<UICollectionViewLayoutAttributes> elements = layout_->layoutAttributesForElements(visible);
    // The new map starts with null views under the wanted keys. Attributes that repeat a key share
    // one entry, and the last of them sets the frame.
    Shown next;
    for (const UICollectionViewLayoutAttributes& attributes : elements) {
        next.emplace(ElementKey{attributes.representedElementCategory, attributes.representedElementKind,
                                attributes.indexPath},
                     nullptr);
    }
    // If items 0 to 4 were shown and 2 to 6 are wanted, 2 to 4 move across with their views, 0 and
    // 1 go to the queue, and 5 and 6 remain null for materialize(), which can then get the two
    // queued cells back.
    for (auto& [key, view] : shown_) {
        const auto found = next.find(key);
        if (found != next.end()) {
            found->second = std::move(view);
        } else {
            recycle(key, std::move(view));
        }
    }
    // From here until the new map is stored, shown_ is empty, so cellForItem() called from a data
    // source callback finds nothing.
    shown_.clear();
    for (const UICollectionViewLayoutAttributes& attributes : elements) {
        const auto slot = next.find(ElementKey{attributes.representedElementCategory, attributes.representedElementKind,
                                               attributes.indexPath});
        if (!slot->second) slot->second = materialize(attributes);
        const auto& view = slot->second;
        if (!view) continue;
        // Applied to kept views as well as new ones, since a layout may move an element that stays
        // in view.
        view->setFrame(attributes.frame);
        view->setAlpha(attributes.alpha);
        view->setHidden(attributes.isHidden);
        view->apply(attributes);
    }
    // Lookups hand out the stored pointers, so entries that got no view are removed before the map
    // goes live.
    std::erase_if(next, [](const auto& entry) { return !entry.second; });
    shown_ = std::move(next);
}

// MARK: Selection

void UICollectionView::setAllowsSelection(bool allows) {
    allowsSelection_ = allows;
    // An empty path skips the range check in selectItem(), so this clears the selection even when
    // its item no longer exists.
    if (!allows && selected_) selectItem(std::nullopt, false);
}

void UICollectionView::showSelection(const std::optional<IndexPath>& indexPath, bool selected) {
    if (!indexPath) return;
    // An item off screen has no cell to update; materialize() reads selected_ when it comes into
    // view.
    if (const auto cell = cellForItem(*indexPath)) cell->setSelected(selected);
}

void UICollectionView::selectItem(const std::optional<IndexPath>& indexPath, bool animated) {
    (void)animated;
    loadDataIfNeeded();
    if (indexPath && !contains(*indexPath)) return;
    // The old cell is unmarked while selected_ still names it, and only then is the path replaced.
    showSelection(selected_, false);
    selected_ = indexPath;
    showSelection(selected_, true);
}

void UICollectionView::deselectItem(const IndexPath& indexPath, bool animated) {
    (void)animated;
    // An empty selection also differs from the path, so this returns when nothing is selected.
    if (selected_ != indexPath) return;
    showSelection(selected_, false);
    selected_.reset();
}

// The path for taps, and the one that informs the delegate. With item 2 selected, a tap on 5 asks
// shouldSelect(5), then reports didDeselect(2) and didSelect(5). A tap on the selected item skips
// the deselection but reports didSelect again; a refusal leaves everything as it was.
void UICollectionView::selectByUser(const IndexPath& indexPath) {
    const auto delegate = this->delegate();
    if (delegate && !delegate->collectionViewShouldSelectItemAt(*this, indexPath)) return;
    // A copy, because deselectItem() resets selected_ before the delegate is told which item it
    // was.
    const std::optional<IndexPath> before = selected_;
    if (before && *before != indexPath) {
        deselectItem(*before, false);
        if (delegate) delegate->collectionViewDidDeselectItemAt(*this, *before);
    }
    selectItem(indexPath, false);
    if (delegate) delegate->collectionViewDidSelectItemAt(*this, indexPath);
}

void UICollectionView::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    auto cell = allowsSelection_ ? std::dynamic_pointer_cast<UICollectionViewCell>(detail::touchedSubview(*this, touches))
                                 : nullptr;
    // Headers fail the cast, and a cell that is not in shown_ has no path; such touches go to the
    // scroll view. A touch that presses a cell is not passed on.
    if (!cell || !indexPath(*cell)) {
        UIScrollView::touchesBegan(touches, event);
        return;
    }
    pressed_ = cell;
    cell->setHighlighted(true);
}

void UICollectionView::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    const auto cell = pressed_.lock();
    if (!cell) {
        UIScrollView::touchesEnded(touches, event);
        return;
    }
    // Cleared before the checks below, so the press ends even when the touch is missing or was
    // lifted outside the cell.
    pressed_.reset();
    cell->setHighlighted(false);
    if (touches.empty() || !touches.front()) return;
    if (!cell->pointInside(touches.front()->location(cell.get()), event)) return;
    // The path is looked up at release rather than remembered from the press, so it is the one the
    // cell has now.
    if (const auto path = indexPath(*cell)) selectByUser(*path);
}

void UICollectionView::touchesCancelled(const UITouchSet& touches, const UIEvent* event) {
    const auto cell = pressed_.lock();
    if (!cell) {
        UIScrollView::touchesCancelled(touches, event);
        return;
    }
    // Ends the press like touchesEnded(), but selects nothing.
    pressed_.reset();
    cell->setHighlighted(false);
}

} // namespace UIKit
