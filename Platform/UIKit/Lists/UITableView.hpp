#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/Foundation/Values/IndexPath.hpp"
#include "Platform/UIKit/Lists/Detail/ExtentIndex.hpp"
#include "Platform/UIKit/Lists/Detail/ReuseQueue.hpp"
#include "Platform/UIKit/Lists/UITableViewCell.hpp"
#include "Platform/UIKit/Lists/UITableViewDataSource.hpp"
#include "Platform/UIKit/Lists/UITableViewDelegate.hpp"
#include "Platform/UIKit/Lists/UITableViewHeaderFooterView.hpp"
#include "Platform/UIKit/ScrollView/UIScrollView.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UIKit {

// A vertical list of rows in sections, each section with an optional header and footer, between
// an optional table header and footer view. Only the rows in view exist as cells: the table
// asks its data source for them in layoutSubviews (so scrolling and then laying out brings the
// right ones) and puts the cells that scroll away back in their reuse queue.
//
// Heights: a fixed rowHeight, or automaticDimension, where a row counts at its estimate until
// it first comes into view and is then measured (its cell's contentView fitted at the table's
// width); the content size follows as rows are measured. Section headers and footers size
// themselves the same way unless their height is fixed.
class UITableView : public UIScrollView {
public:
    enum class Style : uint8_t { plain, grouped, insetGrouped };
    enum class ScrollPosition : uint8_t { none, top, middle, bottom };

    // A height the table works out itself.
    static constexpr CoreGraphics::CGFloat automaticDimension = -1;
    // The height of an estimated row, and of a self-sized one whose content collapses to none.
    static constexpr CoreGraphics::CGFloat standardRowHeight = 44;

    using CellFactory = std::function<std::shared_ptr<UITableViewCell>()>;
    using HeaderFooterFactory = std::function<std::shared_ptr<UITableViewHeaderFooterView>()>;

    UITableView();
    explicit UITableView(const CoreGraphics::CGRect& frame, Style style = Style::plain);
    ~UITableView() override;

    Style style() const { return style_; }

    std::shared_ptr<UITableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<UITableViewDataSource> dataSource);
    // Also the scroll-view delegate.
    std::shared_ptr<UITableViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<UITableViewDelegate> delegate);

    // MARK: Registration and reuse

    // Registering again under an identifier replaces the class.
    void register_(CellFactory factory, std::string identifier);
    template <std::derived_from<UITableViewCell> Cell>
    void registerClass(std::string identifier) {
        register_([] { return make<Cell>(); }, std::move(identifier));
    }
    void registerHeaderFooter(HeaderFooterFactory factory, std::string identifier);
    template <std::derived_from<UITableViewHeaderFooterView> View>
    void registerHeaderFooterClass(std::string identifier) {
        registerHeaderFooter([] { return make<View>(); }, std::move(identifier));
    }
    // A cell that scrolled away (after its prepareForReuse) or a new one, as wide as the table.
    // An identifier with no registered class is a programming error: the process stops.
    std::shared_ptr<UITableViewCell> dequeueReusableCell(std::string_view identifier,
                                                         const Foundation::IndexPath& indexPath);
    // None when no class is registered under the identifier.
    std::shared_ptr<UITableViewHeaderFooterView> dequeueReusableHeaderFooterView(std::string_view identifier);

    // MARK: Data

    // As the data source last answered (asked on first use and on reloadData).
    int64_t numberOfSections();
    // 0 for a section that does not exist.
    int64_t numberOfRows(int64_t section);
    // Asks the data source for its counts again; the cells in view go back to their queues and
    // are asked for again at the next layout. Clears the selection.
    void reloadData();

    // MARK: Table header and footer

    // Full width above the rows (below them); the rows start below the height the view has
    // when it is assigned, so a header whose height changes is assigned again.
    const std::shared_ptr<UIView>& tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<UIView> view);
    const std::shared_ptr<UIView>& tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<UIView> view);

    // MARK: Heights

    CoreGraphics::CGFloat rowHeight() const { return rowHeight_; }
    void setRowHeight(CoreGraphics::CGFloat height);
    // automaticDimension (the default) or a non-positive value estimates standardRowHeight.
    CoreGraphics::CGFloat estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(CoreGraphics::CGFloat height);
    CoreGraphics::CGFloat sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(CoreGraphics::CGFloat height);
    CoreGraphics::CGFloat sectionFooterHeight() const { return sectionFooterHeight_; }
    void setSectionFooterHeight(CoreGraphics::CGFloat height);
    // automaticDimension (the default) or a non-positive value estimates 0.
    CoreGraphics::CGFloat estimatedSectionHeaderHeight() const { return estimatedSectionHeaderHeight_; }
    void setEstimatedSectionHeaderHeight(CoreGraphics::CGFloat height);
    CoreGraphics::CGFloat estimatedSectionFooterHeight() const { return estimatedSectionFooterHeight_; }
    void setEstimatedSectionFooterHeight(CoreGraphics::CGFloat height);

    // MARK: What is in view

    // The cells in view, in index-path order.
    std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
    std::vector<Foundation::IndexPath> indexPathsForVisibleRows() const;
    // The cell of a row in view; none for a row out of view or out of range.
    std::shared_ptr<UITableViewCell> cellForRow(const Foundation::IndexPath& indexPath) const;
    // The row of a cell in view.
    std::optional<Foundation::IndexPath> indexPath(const UITableViewCell& cell) const;
    // The header (footer) view of a section in view.
    std::shared_ptr<UIView> headerView(int64_t section) const;
    std::shared_ptr<UIView> footerView(int64_t section) const;
    // The row's rectangle in the table's content, by its estimate until it has been measured;
    // the zero rectangle for a row out of range.
    CoreGraphics::CGRect rectForRow(const Foundation::IndexPath& indexPath);

    // MARK: Selection (one row at a time)

    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows);
    const std::optional<Foundation::IndexPath>& indexPathForSelectedRow() const { return selected_; }
    // None deselects; a row out of range changes nothing. The delegate hears nothing.
    void selectRow(const std::optional<Foundation::IndexPath>& indexPath, bool animated, ScrollPosition position);
    void deselectRow(const Foundation::IndexPath& indexPath, bool animated);

    void layoutSubviews() override;

    // A touch on a cell highlights it; lifted on it, it selects the row as a person's tap does.
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

private:
    enum class EntryKind : uint8_t { header, row, footer };
    struct EntryPlace {
        EntryKind kind;
        int64_t section;
        int64_t row;
    };
    // An entry (header, row or footer) in view with its view (none for a header without one).
    struct Shown {
        size_t entry;
        std::shared_ptr<UIView> view;
    };

    void loadDataIfNeeded();
    CoreGraphics::CGFloat estimatedLength(EntryKind kind) const;
    EntryPlace place(size_t entry) const;
    std::optional<size_t> rowEntry(const Foundation::IndexPath& indexPath) const;
    std::optional<size_t> sectionEntry(int64_t section, EntryKind kind) const;
    std::shared_ptr<UIView> shownView(size_t entry) const;
    std::shared_ptr<UIView> materialize(size_t entry, CoreGraphics::CGFloat width, CoreGraphics::CGFloat y);
    void recycle(std::shared_ptr<UIView> view);
    void recycleAll();
    void setHeightRule(CoreGraphics::CGFloat& field, CoreGraphics::CGFloat height);
    std::shared_ptr<UITableViewCell> shownCell(const UITouchSet& touches) const;
    void selectByUser(const Foundation::IndexPath& indexPath);
    void showSelection(const std::optional<Foundation::IndexPath>& indexPath, bool selected);

    Style style_;
    std::weak_ptr<UITableViewDataSource> dataSource_;
    std::weak_ptr<UITableViewDelegate> delegate_;
    detail::ReuseQueue<UITableViewCell> cellQueue_;
    detail::ReuseQueue<UITableViewHeaderFooterView> headerFooterQueue_;

    std::shared_ptr<UIView> tableHeaderView_;
    std::shared_ptr<UIView> tableFooterView_;
    CoreGraphics::CGFloat tableHeaderHeight_ = 0;
    CoreGraphics::CGFloat tableFooterHeight_ = 0;

    CoreGraphics::CGFloat rowHeight_ = automaticDimension;
    CoreGraphics::CGFloat estimatedRowHeight_ = automaticDimension;
    CoreGraphics::CGFloat sectionHeaderHeight_ = automaticDimension;
    CoreGraphics::CGFloat sectionFooterHeight_ = automaticDimension;
    CoreGraphics::CGFloat estimatedSectionHeaderHeight_ = automaticDimension;
    CoreGraphics::CGFloat estimatedSectionFooterHeight_ = automaticDimension;

    // Entries in order: per section its header, its rows, its footer. sectionStarts_ has the
    // first entry of each section and, last, the entry count.
    bool dataLoaded_ = false;
    std::vector<size_t> sectionStarts_;
    detail::ExtentIndex extents_;
    // Sorted by entry; the scratch list keeps its capacity between passes.
    std::vector<Shown> shown_;
    std::vector<Shown> shownScratch_;
    CoreGraphics::CGFloat laidOutWidth_ = -1;

    bool allowsSelection_ = true;
    std::optional<Foundation::IndexPath> selected_;
    std::weak_ptr<UITableViewCell> pressed_;
};

} // namespace UIKit
