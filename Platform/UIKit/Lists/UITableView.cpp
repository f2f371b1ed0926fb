/*
 * Keeps a flat list of entries for the whole table but makes views only for those in view. Each
 * section gives a header entry, its rows and a footer entry; sectionStarts_ maps sections to
 * entries, and extents_ holds their lengths, estimated at load and corrected when materialize
 * measures a view. layoutSubviews loads the counts, recycles what left the view, fetches what came
 * in and sets the frames. shown_ names entries by index, so code that drops the loaded data calls
 * recycleAll first. A touch lifted on its pressed cell goes through selectByUser, which tells the
 * delegate.
 */
#include "Platform/UIKit/Lists/UITableView.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/UIKit/Lists/Detail/CheckedCount.hpp"
#include "Platform/UIKit/Lists/Detail/TouchedSubview.hpp"
#include "Platform/UIKit/View/UITouch.hpp"

#include <algorithm>
#include <string>

namespace UIKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using Foundation::IndexPath;

namespace {

// Zero is a fixed height. A negative one is not, and leads to measuring just as automaticDimension
// does.
bool isFixed(CGFloat height) { return height != UITableView::automaticDimension && height >= 0; }

// A self-sized view's height at the width: its constraints decide it, the width is held.
CGFloat fittedHeight(UIView& view, CGFloat width) {
    // The width is required while the height has only fitting priority, so stronger constraints
    // inside the view win over the compressed height.
    return view.systemLayoutSizeFitting({width, UIView::layoutFittingCompressedSize().height},
                                        UILayoutPriority::required(), UILayoutPriority::fittingSizeLevel())
        .height;
}

} // namespace

UITableView::UITableView() : UITableView(CGRect{0, 0, 320, 480}) {}

UITableView::UITableView(const CGRect& frame, Style style) : UIScrollView(frame), style_(style) {}

UITableView::~UITableView() = default;

// The shown cells came from the old source, so they go back to the queue. The new source is not
// asked for its counts until something needs them.
void UITableView::setDataSource(std::weak_ptr<UITableViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    recycleAll();
    dataLoaded_ = false;
    setNeedsLayout();
}

void UITableView::setDelegate(std::weak_ptr<UITableViewDelegate> delegate) {
    // The base class gets the delegate for scrolling; the copy below keeps the table's own type,
    // so that rows and headers can be asked for without a cast.
    UIScrollView::setDelegate(delegate);
    delegate_ = std::move(delegate);
}

// MARK: Registration and reuse

void UITableView::register_(CellFactory factory, std::string identifier) {
    cellQueue_.registerFactory(std::move(factory), std::move(identifier));
}

void UITableView::registerHeaderFooter(HeaderFooterFactory factory, std::string identifier) {
    headerFooterQueue_.registerFactory(std::move(factory), std::move(identifier));
}

// Gives a cell to fill, already as wide as the table; its origin and height stay as they were
// until layout. The index path serves only the error message, and an identifier that yields no
// cell ends the program.
std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(std::string_view identifier,
                                                                  const IndexPath& indexPath) {
    std::shared_ptr<UITableViewCell> cell = cellQueue_.dequeue(identifier);
    if (!cell) {
        Base::fatalError("UITableView: unable to dequeue a cell with identifier \"" + std::string(identifier) +
                         "\" for " + indexPath.description() + ": no class is registered for it");
    }
    CGRect frame = cell->frame();
    frame.size.width = bounds().size.width;
    cell->setFrame(frame);
    return cell;
}

std::shared_ptr<UITableViewHeaderFooterView> UITableView::dequeueReusableHeaderFooterView(std::string_view identifier) {
    return headerFooterQueue_.dequeue(identifier);
}

// MARK: Data

CGFloat UITableView::estimatedLength(EntryKind kind) const {
    switch (kind) {
    case EntryKind::row:
        if (isFixed(rowHeight_)) return rowHeight_;
        return estimatedRowHeight_ > 0 ? estimatedRowHeight_ : standardRowHeight;
    case EntryKind::header:
        return estimatedSectionHeaderHeight_ > 0 ? estimatedSectionHeaderHeight_ : 0;
    case EntryKind::footer:
        return estimatedSectionFooterHeight_ > 0 ? estimatedSectionFooterHeight_ : 0;
    }
    return 0;
}

// Rebuilds the entry list from the source's counts. Two sections of 2 and 3 rows give 4 and 5
// entries, so sectionStarts_ becomes 0, 4, 9. The last number is an end mark, which lets section s
// be read as the range from start s to start s + 1.
void UITableView::loadDataIfNeeded() {
    if (dataLoaded_) return;
    // Set before the source is asked, so a source that calls back for the table's counts does not
    // start a second load.
    dataLoaded_ = true;
    const auto source = dataSource();
    // Without a source there are no sections: the loop below does not run, and sectionStarts_
    // holds only its end mark.
    const int64_t sections = source ? detail::checkedCount(source->numberOfSections(*this), "UITableView", "sections", -1) : 0;
    sectionStarts_.clear();
    sectionStarts_.reserve(static_cast<size_t>(sections) + 1);
    std::vector<CGFloat> lengths;
    const CGFloat headerLength = estimatedLength(EntryKind::header);
    const CGFloat rowLength = estimatedLength(EntryKind::row);
    const CGFloat footerLength = estimatedLength(EntryKind::footer);
    for (int64_t section = 0; section < sections; ++section) {
        const int64_t rows = detail::checkedCount(source->tableViewNumberOfRowsInSection(*this, section), "UITableView", "rows", section);
        sectionStarts_.push_back(lengths.size());
        lengths.push_back(headerLength);
        lengths.insert(lengths.end(), static_cast<size_t>(rows), rowLength);
        lengths.push_back(footerLength);
    }
    sectionStarts_.push_back(lengths.size());
    extents_.assign(std::move(lengths));
}

int64_t UITableView::numberOfSections() {
    loadDataIfNeeded();
    return static_cast<int64_t>(sectionStarts_.size()) - 1;
}

int64_t UITableView::numberOfRows(int64_t section) {
    loadDataIfNeeded();
    if (section < 0 || section >= static_cast<int64_t>(sectionStarts_.size()) - 1) return 0;
    const auto s = static_cast<size_t>(section);
    // Less 2 for the header and footer entries: in the 0, 4, 9 example section 1 has 9 - 4 - 2 = 3
    // rows.
    return static_cast<int64_t>(sectionStarts_[s + 1] - sectionStarts_[s]) - 2;
}

// Drops the selection as well, since its path may mean another row in the new data. The counts are
// read at once, while cells wait for the next layout pass.
void UITableView::reloadData() {
    recycleAll();
    selected_.reset();
    dataLoaded_ = false;
    loadDataIfNeeded();
    setNeedsLayout();
}

// Turns an entry into its section and row; the entry must exist. With starts 0, 4, 9, entry 6
// falls in section 1, whose header is 4 and footer 8, so it is row 6 - 4 - 1 = 1.
UITableView::EntryPlace UITableView::place(size_t entry) const {
    // The end mark is left out of the search, as it begins no section.
    const auto next = std::upper_bound(sectionStarts_.begin(), sectionStarts_.end() - 1, entry);
    const auto section = static_cast<size_t>(next - sectionStarts_.begin()) - 1;
    const size_t first = sectionStarts_[section];
    const size_t last = sectionStarts_[section + 1] - 1;
    const auto s = static_cast<int64_t>(section);
    if (entry == first) return {EntryKind::header, s, -1};
    if (entry == last) return {EntryKind::footer, s, -1};
    return {EntryKind::row, s, static_cast<int64_t>(entry - first - 1)};
}

// The reverse of place() for rows: with starts 0, 4, 9, section 1 row 1 is entry 4 + 1 + 1 = 6.
// Gives nothing for a path that is not a section and a row, for one out of range, or before the
// data is loaded.
std::optional<size_t> UITableView::rowEntry(const IndexPath& indexPath) const {
    if (indexPath.count() != 2 || !dataLoaded_) return std::nullopt;
    const int64_t section = indexPath[0];
    const int64_t row = indexPath[1];
    if (section < 0 || section >= static_cast<int64_t>(sectionStarts_.size()) - 1 || row < 0) return std::nullopt;
    const auto s = static_cast<size_t>(section);
    const size_t entry = sectionStarts_[s] + 1 + static_cast<size_t>(row);
    // The section's last entry is its footer, so row 3 of a section with 3 rows stops here.
    if (entry >= sectionStarts_[s + 1] - 1) return std::nullopt;
    return entry;
}

std::optional<size_t> UITableView::sectionEntry(int64_t section, EntryKind kind) const {
    if (!dataLoaded_ || section < 0 || section >= static_cast<int64_t>(sectionStarts_.size()) - 1) return std::nullopt;
    const auto s = static_cast<size_t>(section);
    return kind == EntryKind::header ? sectionStarts_[s] : sectionStarts_[s + 1] - 1;
}

// MARK: Table header and footer

void UITableView::setTableHeaderView(std::shared_ptr<UIView> view) {
    // The old view is taken out only while it is still in this table, as it may have been given to
    // another parent since.
    if (tableHeaderView_ && tableHeaderView_ != view && tableHeaderView_->superview().get() == this) {
        tableHeaderView_->removeFromSuperview();
    }
    tableHeaderView_ = std::move(view);
    // Rows are placed below this stored height. Setting the same view again reads its frame anew.
    tableHeaderHeight_ = tableHeaderView_ ? tableHeaderView_->frame().size.height : 0;
    if (tableHeaderView_) {
        addSubview(tableHeaderView_);
        tableHeaderView_->setNeedsLayout();
    }
    setNeedsLayout();
}

void UITableView::setTableFooterView(std::shared_ptr<UIView> view) {
    if (tableFooterView_ && tableFooterView_ != view && tableFooterView_->superview().get() == this) {
        tableFooterView_->removeFromSuperview();
    }
    tableFooterView_ = std::move(view);
    tableFooterHeight_ = tableFooterView_ ? tableFooterView_->frame().size.height : 0;
    if (tableFooterView_) {
        addSubview(tableFooterView_);
        tableFooterView_->setNeedsLayout();
    }
    setNeedsLayout();
}

// MARK: Heights

// A change of a height rule re-reads every height, as a reload would, but keeps the selection.
void UITableView::setHeightRule(CGFloat& field, CGFloat height) {
    if (field == height) return;
    field = height;
    // Must come before the data is read again, because shown_ holds indexes into the old entries
    // and the views have their old heights.
    recycleAll();
    if (dataLoaded_) {
        dataLoaded_ = false;
        // Lengths measured so far are lost and go back to estimates until their entries come into
        // view.
        loadDataIfNeeded();
    }
    setNeedsLayout();
}

// A fixed height spares the rows their measuring; automaticDimension has each row measured as it
// comes into view.
void UITableView::setRowHeight(CGFloat height) { setHeightRule(rowHeight_, height); }
// Affects the lengths only while the row height is not fixed.
void UITableView::setEstimatedRowHeight(CGFloat height) { setHeightRule(estimatedRowHeight_, height); }
void UITableView::setSectionHeaderHeight(CGFloat height) { setHeightRule(sectionHeaderHeight_, height); }
void UITableView::setSectionFooterHeight(CGFloat height) { setHeightRule(sectionFooterHeight_, height); }
void UITableView::setEstimatedSectionHeaderHeight(CGFloat height) { setHeightRule(estimatedSectionHeaderHeight_, height); }
void UITableView::setEstimatedSectionFooterHeight(CGFloat height) { setHeightRule(estimatedSectionFooterHeight_, height); }

// MARK: What is in view

std::shared_ptr<UIView> UITableView::shownView(size_t entry) const {
    // Bisection works because shown_ is filled from top to bottom. The view found may be null, as
    // for a section whose delegate gives no header.
    const auto found = std::lower_bound(shown_.begin(), shown_.end(), entry,
                                        [](const Shown& shown, size_t e) { return shown.entry < e; });
    return found != shown_.end() && found->entry == entry ? found->view : nullptr;
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const {
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    for (const Shown& shown : shown_) {
        if (place(shown.entry).kind != EntryKind::row) continue;
        if (auto cell = std::dynamic_pointer_cast<UITableViewCell>(shown.view)) cells.push_back(std::move(cell));
    }
    return cells;
}

std::vector<IndexPath> UITableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> paths;
    for (const Shown& shown : shown_) {
        const EntryPlace p = place(shown.entry);
        if (p.kind == EntryKind::row && shown.view) paths.push_back(IndexPath::forRow(p.row, p.section));
    }
    return paths;
}

// Null for a row out of view as well as for a bad path; no cell is made.
std::shared_ptr<UITableViewCell> UITableView::cellForRow(const IndexPath& indexPath) const {
    const auto entry = rowEntry(indexPath);
    return entry ? std::dynamic_pointer_cast<UITableViewCell>(shownView(*entry)) : nullptr;
}

// Compares addresses among the shown views, so a cell that has gone back to the queue has no path.
std::optional<IndexPath> UITableView::indexPath(const UITableViewCell& cell) const {
    for (const Shown& shown : shown_) {
        if (shown.view.get() != &cell) continue;
        const EntryPlace p = place(shown.entry);
        if (p.kind == EntryKind::row) return IndexPath::forRow(p.row, p.section);
    }
    return std::nullopt;
}

std::shared_ptr<UIView> UITableView::headerView(int64_t section) const {
    const auto entry = sectionEntry(section, EntryKind::header);
    return entry ? shownView(*entry) : nullptr;
}

std::shared_ptr<UIView> UITableView::footerView(int64_t section) const {
    const auto entry = sectionEntry(section, EntryKind::footer);
    return entry ? shownView(*entry) : nullptr;
}

// In content coordinates, below the table header. With a header of 100, rows of 44 and a section
// header of no height, row 2 of section 0 starts at 100 + 88 = 188. Rows not measured yet count
// with their estimates, so the answer can change as they come into view.
CGRect UITableView::rectForRow(const IndexPath& indexPath) {
    loadDataIfNeeded();
    const auto entry = rowEntry(indexPath);
    if (!entry) return {};
    return {0, tableHeaderHeight_ + extents_.offset(*entry), bounds().size.width, extents_.length(*entry)};
}

// MARK: Layout

std::shared_ptr<UIView> UITableView::materialize(size_t entry, CGFloat width, CGFloat y) {
    const EntryPlace p = place(entry);
    std::shared_ptr<UIView> view;
    UIView* measured = nullptr;
    bool selfSized = false;
    if (p.kind == EntryKind::row) {
        const auto source = dataSource();
        if (!source) return nullptr;
        const IndexPath path = IndexPath::forRow(p.row, p.section);
        std::shared_ptr<UITableViewCell> cell = source->tableViewCellForRowAt(*this, path);
        if (!cell) {
            Base::preconditionFailure("UITableView: the data source returned no cell for " + path.description());
            return nullptr;
        }
        // A reused cell may still carry the highlight or selection of its former row.
        cell->setHighlighted(false);
        cell->setSelected(selected_ == path);
        measured = cell->contentView().get();
        selfSized = !isFixed(rowHeight_);
        view = std::move(cell);
    } else {
        const auto delegate = this->delegate();
        view = !delegate ? nullptr
               : p.kind == EntryKind::header ? delegate->tableViewViewForHeaderInSection(*this, p.section)
                                             : delegate->tableViewViewForFooterInSection(*this, p.section);
        if (!view) {
            extents_.setLength(entry, 0);
            return nullptr;
        }
        const auto* headerFooter = dynamic_cast<const UITableViewHeaderFooterView*>(view.get());
        // A plain view has no content view and is measured itself. The raw pointer stays valid
        // because view owns the object to the end of the method.
        measured = headerFooter ? headerFooter->contentView().get() : view.get();
        const CGFloat fixed = p.kind == EntryKind::header ? sectionHeaderHeight_ : sectionFooterHeight_;
        selfSized = !isFixed(fixed);
        // Replaces the estimate, as estimatedLength does not look at fixed header and footer
        // heights.
        if (!selfSized) extents_.setLength(entry, fixed);
    }
    if (view->superview().get() != this) addSubview(view);
    if (selfSized) {
        // At its width first, so that what wraps inside knows where.
        view->setFrame({0, y, width, extents_.length(entry)});
        CGFloat height = fittedHeight(*measured, width);
        // Content without constraints collapses; a row then keeps the standard height.
        if (height <= 0 && p.kind == EntryKind::row) height = standardRowHeight;
        extents_.setLength(entry, std::max<CGFloat>(0, height));
    }
    return view;
}

// Takes a view out of the table and queues it for reuse. A null view is ignored, and a plain
// header or footer view fits neither queue, so the table just lets go of it.
void UITableView::recycle(std::shared_ptr<UIView> view) {
    if (!view) return;
    if (view->superview().get() == this) view->removeFromSuperview();
    if (auto cell = std::dynamic_pointer_cast<UITableViewCell>(view)) {
        // Forgets the press when its cell leaves, so that lifting the finger does not select
        // whatever row the cell shows next.
        if (pressed_.lock() == cell) pressed_.reset();
        cell->setHighlighted(false);
        cellQueue_.enqueue(std::move(cell));
    } else if (auto headerFooter = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(view)) {
        headerFooterQueue_.enqueue(std::move(headerFooter));
    }
}

void UITableView::recycleAll() {
    for (Shown& shown : shown_) recycle(std::move(shown.view));
    shown_.clear();
}

void UITableView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    loadDataIfNeeded();
    const CGRect visible = bounds();
    const CGFloat width = visible.size.width;
    // At another width every self-sized row measures again.
    if (width != laidOutWidth_) {
        // Lengths measured at the old width stay in extents_ as estimates until their entries are
        // measured again.
        recycleAll();
        laidOutWidth_ = width;
    }
    if (tableHeaderView_) {
        tableHeaderView_->setFrame({0, 0, width, tableHeaderView_->frame().size.height});
    }
    const CGFloat rowsTop = tableHeaderHeight_;
    // Entry offsets start below the table header: scrolled to 150 with a header of 100 and a
    // height of 480, the entries from 50 to 530 are in view.
    const CGFloat top = visible.origin.y - rowsTop;
    const CGFloat bottom = top + visible.size.height;

    // What is out of view by the heights known now goes back first, so that the rows coming
    // in reuse its cells.
    std::erase_if(shown_, [&](Shown& old) {
        const CGFloat start = extents_.offset(old.entry);
        const CGFloat length = extents_.length(old.entry);
        // An entry of no height counts as in view from the top edge on; otherwise it must reach
        // beyond that edge.
        if (start < bottom && (start + length > top || (length == 0 && start >= top))) return false;
        recycle(std::move(old.view));
        return true;
    });

    // One pass down the entries in view: measuring one moves only those after it, which the
    // running offset already follows.
    shownScratch_.clear();
    const size_t count = extents_.count();
    size_t entry = extents_.indexEndingAfter(top);
    CGFloat y = extents_.offset(entry);
    // Entries of no height (a header not measured yet) at the top edge are in view too.
    while (entry > 0 && y >= top && extents_.length(entry - 1) == 0) --entry;
    // The step back above passed only entries of no height, so y is still right for the entry it
    // stopped at. Both lists are in entry order, so one walk through each is enough to match them.
    auto previous = shown_.begin();
    // The bottom is tested against measured lengths: 480 takes 11 rows estimated at 44, but only 5
    // that turn out to be 100.
    while (entry < count && y < bottom) {
        while (previous != shown_.end() && previous->entry < entry) ++previous;
        if (previous != shown_.end() && previous->entry == entry) {
            // An entry that stays in view keeps its view, and the data source is not asked again.
            // The move leaves null behind, which recycle skips below.
            shownScratch_.push_back({entry, std::move(previous->view)});
            ++previous;
        } else {
            shownScratch_.push_back({entry, materialize(entry, width, rowsTop + y)});
        }
        // Read after materialize, which may have changed it.
        y += extents_.length(entry);
        ++entry;
    }
    // What is left was in view by the old lengths but has been pushed out by rows that grew.
    for (Shown& old : shown_) recycle(std::move(old.view));
    // Swapping keeps both buffers, so later passes can reuse their memory.
    shown_.swap(shownScratch_);
    shownScratch_.clear();

    if (!shown_.empty()) {
        // The frames are set once the lengths are final, because a view that grew moves those
        // below it.
        CGFloat rowY = rowsTop + extents_.offset(shown_.front().entry);
        for (const Shown& shown : shown_) {
            const CGFloat length = extents_.length(shown.entry);
            if (shown.view) shown.view->setFrame({0, rowY, width, length});
            rowY += length;
        }
    }
    // Includes estimates for rows not seen yet, so the content height settles as they are
    // measured.
    const CGFloat rowsBottom = rowsTop + extents_.total();
    if (tableFooterView_) tableFooterView_->setFrame({0, rowsBottom, width, tableFooterHeight_});
    setContentSize({width, rowsBottom + tableFooterHeight_});
}

// MARK: Selection

void UITableView::setAllowsSelection(bool allows) {
    allowsSelection_ = allows;
    // Clears the selection without telling the delegate.
    if (!allows && selected_) selectRow(std::nullopt, false, ScrollPosition::none);
}

void UITableView::showSelection(const std::optional<IndexPath>& indexPath, bool selected) {
    if (!indexPath) return;
    // A selected row out of view has no cell to mark; materialize sets its state when it comes in.
    if (const auto cell = cellForRow(*indexPath)) cell->setSelected(selected, false);
}

// Moves the selection without telling the delegate, then scrolls if a position is given. No path
// clears the selection; a path to a missing row changes nothing.
void UITableView::selectRow(const std::optional<IndexPath>& indexPath, bool animated, ScrollPosition position) {
    (void)animated;
    loadDataIfNeeded();
    if (indexPath && !rowEntry(*indexPath)) return;
    showSelection(selected_, false);
    selected_ = indexPath;
    showSelection(selected_, true);
    if (!indexPath || position == ScrollPosition::none) return;
    const CGRect row = rectForRow(*indexPath);
    const CGFloat height = bounds().size.height;
    CGFloat y = row.origin.y;
    // For a row at 440, 44 high, in a table 480 high, the middle gives 440 + 22 - 240 = 222 and
    // the bottom 440 + 44 - 480 = 4.
    if (position == ScrollPosition::middle) y = row.origin.y + row.size.height / 2 - height / 2;
    if (position == ScrollPosition::bottom) y = row.origin.y + row.size.height - height;
    const UIEdgeInsets inset = adjustedContentInset();
    // Keeps the offset within the content. The lower bound is applied last, so content shorter
    // than the table rests at the top.
    y = std::max(-inset.top, std::min(y, contentSize().height + inset.bottom - height));
    setContentOffset({contentOffset().x, y});
}

void UITableView::deselectRow(const IndexPath& indexPath, bool animated) {
    (void)animated;
    // With nothing selected, or another row selected, the call does nothing.
    if (selected_ != indexPath) return;
    showSelection(selected_, false);
    selected_.reset();
}

// Runs a tap through the delegate, which may refuse the row or name another one. The row selected
// before is reported as deselected ahead of the new one. Tapping the selected row again reports
// only the selection.
void UITableView::selectByUser(const IndexPath& indexPath) {
    const auto delegate = this->delegate();
    std::optional<IndexPath> target = indexPath;
    if (delegate) target = delegate->tableViewWillSelectRowAt(*this, indexPath);
    // Checked after the delegate's answer, which may name a row that does not exist.
    if (!target || !rowEntry(*target)) return;
    // A copy, because deselectRow empties selected_ before the delegate hears which row it was.
    const std::optional<IndexPath> before = selected_;
    if (before && *before != *target) {
        deselectRow(*before, false);
        if (delegate) delegate->tableViewDidDeselectRowAt(*this, *before);
    }
    selectRow(*target, false, ScrollPosition::none);
    if (delegate) delegate->tableViewDidSelectRowAt(*this, *target);
}

std::shared_ptr<UITableViewCell> UITableView::shownCell(const UITouchSet& touches) const {
    auto cell = std::dynamic_pointer_cast<UITableViewCell>(detail::touchedSubview(*this, touches));
    // A cell that is not one of the table's shown rows, such as one inside a header, does not
    // count.
    return cell && indexPath(*cell) ? cell : nullptr;
}

void UITableView::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    // Without a cell to press, the touch goes to the scroll view instead; a pressed cell keeps it
    // from there.
    const auto cell = allowsSelection_ ? shownCell(touches) : nullptr;
    if (!cell) {
        UIScrollView::touchesBegan(touches, event);
        return;
    }
    pressed_ = cell;
    cell->setHighlighted(true, false);
}

void UITableView::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    const auto cell = pressed_.lock();
    if (!cell) {
        UIScrollView::touchesEnded(touches, event);
        return;
    }
    // Cleared before any delegate call, so the press is over whatever the delegate does to the
    // table.
    pressed_.reset();
    cell->setHighlighted(false, false);
    if (touches.empty() || !touches.front()) return;
    // Lifting the finger outside the cell gives up the tap.
    if (!cell->pointInside(touches.front()->location(cell.get()), event)) return;
    // The path is looked up now rather than at the press, so it is the row the cell shows at this
    // moment.
    if (const auto path = indexPath(*cell)) selectByUser(*path);
}

// Takes back the highlight and selects nothing.
void UITableView::touchesCancelled(const UITouchSet& touches, const UIEvent* event) {
    const auto cell = pressed_.lock();
    if (!cell) {
        UIScrollView::touchesCancelled(touches, event);
        return;
    }
    pressed_.reset();
    cell->setHighlighted(false, false);
}

} // namespace UIKit
