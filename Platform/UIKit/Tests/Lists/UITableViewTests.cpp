/*
 * Drives a UITableView inside a shown window and checks row frames, self-sizing, cell and header
 * reuse, reloads and selection against numbers worked out by hand. The source answers from fields
 * that a test sets, and logs the count questions and selection calls it receives. Cells and
 * headers carry a content box whose height the source sets each time it hands one out, and the
 * table measures that when no fixed row height is given. Tests configure the scene, call show()
 * for the first layout, then scroll, reload or tap. Selection tests start from a scene that is
 * already shown, so they clear the log before they act.
 */
#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"
#include "Platform/UIKit/Testing/ScrollTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Tests/Gestures/GestureTestSupport.hpp"
#include "Platform/UIKit/Tests/Lists/ListTestSupport.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using Foundation::IndexPath;
using testing::ElementsAre;
using UIKit::make;
using UIKit::UITableView;
using UIKit::UITableViewCell;

// A cell whose row height comes from its content box; it remembers the row it last showed.
class BoxCell : public UITableViewCell {
public:
    // Optional because the box needs the content view, which is there for it in setUp() and not at
    // construction. The source uses it without a check, so setUp() must have run before a cell is
    // handed out.
    std::optional<ListTesting::ContentBox> box;
    // -1 means that no row has been given to the cell since it was built or recycled.
    int64_t row = -1;
    int reuses = 0;

    void prepareForReuse() override {
        UITableViewCell::prepareForReuse();
        ++reuses;
        row = -1;
    }

protected:
    void setUp() override {
        // The base goes first, since the box is built inside the content view.
        UITableViewCell::setUp();
        box.emplace(*contentView());
    }
};

// Takes its height from a content box just as BoxCell does, so that headers can be self-sized too.
class SectionHeader : public UIKit::UITableViewHeaderFooterView {
public:
    std::optional<ListTesting::ContentBox> box;

protected:
    void setUp() override {
        UITableViewHeaderFooterView::setUp();
        box.emplace(*contentView());
    }
};

// Rows per section and a content height per row; writes what the table asks for.
class Source : public UIKit::UITableViewDataSource, public UIKit::UITableViewDelegate {
public:
    // One entry per section, handed to the table as it stands, negative numbers included.
    std::vector<int64_t> rows{20};
    std::function<CGFloat(const IndexPath&)> contentHeight = [](const IndexPath&) { return 10.0; };
    // Without a value the sections have no header view.
    std::optional<CGFloat> headerHeight;
    // Decides what a tap selects: the same path accepts it, another path redirects it, and no
    // value refuses it.
    std::function<std::optional<IndexPath>(const IndexPath&)> willSelect = [](const IndexPath& p) { return p; };
    std::vector<std::string> log;
    // Cell requests are counted apart from the log, so that scrolling does not fill the log and a
    // test can still expect it to be empty.
    int cellRequests = 0;

    int64_t numberOfSections(UITableView&) override {
        log.push_back("sections");
        return static_cast<int64_t>(rows.size());
    }
    int64_t tableViewNumberOfRowsInSection(UITableView&, int64_t section) override {
        log.push_back("rows " + std::to_string(section));
        return rows[static_cast<size_t>(section)];
    }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& table, const IndexPath& path) override {
        ++cellRequests;
        // The cast is unchecked and holds as long as "Box" is registered with a factory that makes
        // BoxCell.
        auto cell = std::static_pointer_cast<BoxCell>(table.dequeueReusableCell("Box", path));
        cell->row = path.row();
        // Must be set on every request: a recycled cell still has the height of the row it showed
        // before.
        cell->box->setHeight(contentHeight(path));
        return cell;
    }
    std::shared_ptr<UIKit::UIView> tableViewViewForHeaderInSection(UITableView& table, int64_t) override {
        if (!headerHeight) return nullptr;
        // A test may register another factory for "Header", but it has to make SectionHeader for
        // this cast to hold.
        auto header = std::static_pointer_cast<SectionHeader>(table.dequeueReusableHeaderFooterView("Header"));
        header->box->setHeight(*headerHeight);
        return header;
    }
    std::optional<IndexPath> tableViewWillSelectRowAt(UITableView&, const IndexPath& path) override {
        // Logged before the answer, so refused and redirected taps leave the path that was asked
        // about.
        log.push_back("willSelect " + path.description());
        return willSelect(path);
    }
    void tableViewDidSelectRowAt(UITableView&, const IndexPath& path) override {
        log.push_back("didSelect " + path.description());
    }
    void tableViewDidDeselectRowAt(UITableView&, const IndexPath& path) override {
        log.push_back("didDeselect " + path.description());
    }
};

// A 320 x 200 table at the origin of a shown window, registering BoxCell (counting the cells
// it builds) and SectionHeader.
struct TableScene {
    std::shared_ptr<UIKit::UIWindow> window = GestureTesting::visibleWindow();
    std::shared_ptr<UITableView> table = make<UITableView>(CGRect{0, 0, 320, 200});
    std::shared_ptr<Source> source = std::make_shared<Source>();
    int created = 0;

    TableScene() {
        // The factory captures `this` for its count, so the scene must not move while the table
        // can still build cells.
        table->register_(
            [this] {
                ++created;
                return make<BoxCell>();
            },
            "Box");
        table->registerHeaderFooterClass<SectionHeader>("Header");
        window->addSubview(table);
    }
    // Call it after the row counts and heights are set; the first layout asks for them.
    void show() {
        table->setDataSource(source);
        table->setDelegate(source);
        table->layoutIfNeeded();
    }
    // Lays out at once, so that the rows and cells read next belong to the new offset.
    void scrollTo(CGFloat y) {
        table->setContentOffset({0, y});
        table->layoutIfNeeded();
    }
    // Gives row numbers without their section, so with several sections the numbers start again:
    // {0, 1, 0} is two rows of one section and the first of a later one.
    std::vector<int64_t> visibleRows() const {
        std::vector<int64_t> rows;
        for (const IndexPath& path : table->indexPathsForVisibleRows()) rows.push_back(path.row());
        return rows;
    }
    // Ask for rows in view only. The reference shares no ownership, so it is good for as long as
    // the table keeps the cell. EXPECT is used because gtest's ASSERT macros need a function that
    // returns void.
    BoxCell& cell(int64_t row, int64_t section = 0) const {
        auto found = table->cellForRow(IndexPath::forRow(row, section));
        EXPECT_NE(found, nullptr) << "row " << row << " is not in view";
        return static_cast<BoxCell&>(*found);
    }
};

TEST(UITableViewTests, ScrollingAThousandRowsReusesCellsAndShowsTheRowsInView) {
    TableScene scene;
    scene.source->rows = {1000};
    scene.table->setRowHeight(44);
    scene.show();
    EXPECT_EQ(scene.table->contentSize(), (CGSize{320, 44000}));
    EXPECT_EQ(scene.visibleRows(), (std::vector<int64_t>{0, 1, 2, 3, 4}));

    const CGFloat bottom = 44000 - 200;
    // 37 and 44 have no common factor, so the offsets stop at many different positions within a
    // row.
    for (CGFloat y = 0; y <= bottom; y += 37) {
        scene.scrollTo(y);
        const auto first = static_cast<int64_t>(y / 44);
        // The small amount taken off keeps out a row that starts exactly at the lower edge. At y =
        // 592 the edge is 792 = 18 * 44, and the last row in view is 17, not 18.
        const auto last = static_cast<int64_t>((y + 200 - 1e-9) / 44);
        const auto rows = scene.visibleRows();
        ASSERT_FALSE(rows.empty());
        ASSERT_EQ(rows.front(), first) << "at " << y;
        ASSERT_EQ(rows.back(), last) << "at " << y;
        for (int64_t row : rows) {
            // The cell must have been filled for this very row; a recycled cell that was not
            // filled again would hold -1.
            ASSERT_EQ(scene.cell(row).row, row);
            ASSERT_EQ(scene.cell(row).frame(), (CGRect{0, 44.0 * static_cast<CGFloat>(row), 320, 44}));
        }
    }
    // The loop's steps do not land on 43800, so the end of the list needs a scroll of its own.
    scene.scrollTo(bottom);
    EXPECT_EQ(scene.visibleRows().back(), 999);
    // Six rows at most are in view at once (with a partial one at each end).
    EXPECT_LE(scene.created, 6);
    // With so few cells for a thousand rows, the one at the end must have shown other rows before.
    EXPECT_GT(scene.cell(999).reuses, 0);
}

TEST(UITableViewTests, AJumpReusesTheCellsThatLeaveForTheRowsThatCome) {
    TableScene scene;
    scene.table->setRowHeight(50);
    scene.show();
    // Holding the cell lets the test follow it after it has left row 0.
    const auto firstCell = std::static_pointer_cast<BoxCell>(scene.table->cellForRow(IndexPath::forRow(0, 0)));
    // Rows 0 to 3 fill the view before the jump and 6 to 9 after it. No row stays, so the four
    // cells must serve four new rows.
    scene.scrollTo(300);
    EXPECT_EQ(scene.visibleRows(), (std::vector<int64_t>{6, 7, 8, 9}));
    EXPECT_EQ(scene.table->cellForRow(IndexPath::forRow(0, 0)), nullptr);
    EXPECT_EQ(scene.created, 4);
    EXPECT_EQ(firstCell->reuses, 1);
    EXPECT_EQ(firstCell->superview(), scene.table);
    // Which of the new rows gets this cell is left open. The test asks the cell for its row and
    // expects the table to agree.
    EXPECT_EQ(scene.table->indexPath(*firstCell), IndexPath::forRow(firstCell->row, 0));
    EXPECT_EQ(scene.table->visibleCells().size(), 4u);
    EXPECT_EQ(scene.table->indexPath(*scene.table->visibleCells().front()), IndexPath::forRow(6, 0));
}

TEST(UITableViewTests, SelfSizedRowsTakeTheHeightOfTheirContentAndRefineTheContentSize) {
    TableScene scene;
    scene.source->rows = {50};
    // Heights repeat as 20, 30, 40, or 90 points per three rows. Rows 0 to 5 take 180 and row 6
    // takes the last 20, so row 7 starts at the lower edge and stays out of view.
    scene.source->contentHeight = [](const IndexPath& p) { return 20.0 + 10.0 * static_cast<CGFloat>(p.row() % 3); };
    scene.table->setEstimatedRowHeight(40);
    scene.show();
    // Rows 0-6 (20 + 30 + 40 + ...) fill the 200 points; the others count at the estimate.
    EXPECT_EQ(scene.visibleRows(), (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6}));
    const std::vector<CGRect> expected{{0, 0, 320, 20}, {0, 20, 320, 30}, {0, 50, 320, 40}, {0, 90, 320, 20},
                                       {0, 110, 320, 30}, {0, 140, 320, 40}, {0, 180, 320, 20}};
    for (size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(scene.cell(static_cast<int64_t>(row)).frame(), expected[row]);
        // The cell's frame and the table's own row geometry must agree once a row is measured.
        EXPECT_EQ(scene.table->rectForRow(IndexPath::forRow(static_cast<int64_t>(row), 0)), expected[row]);
    }
    // Seven measured rows make 200 points, and the 43 not yet seen count 40 each.
    EXPECT_EQ(scene.table->contentSize().height, 200 + 43 * 40);

    // The content changes: a reload measures the rows in view again.
    scene.source->contentHeight = [](const IndexPath&) { return 100.0; };
    scene.table->reloadData();
    scene.table->layoutIfNeeded();
    EXPECT_EQ(scene.visibleRows(), (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(scene.cell(1).frame(), (CGRect{0, 100, 320, 100}));
    // Two rows of 100 fill the view and 48 count at the estimate. Rows 2 to 6 are among those, so
    // the reload has dropped their earlier measurements.
    EXPECT_EQ(scene.table->contentSize().height, 200 + 48 * 40);
}

TEST(UITableViewTests, ARowWhoseContentHasNoHeightKeepsTheStandardHeight) {
    TableScene scene;
    scene.source->rows = {3};
    // Row 1 measures zero, which counts as no answer rather than as a row without height. Row 2
    // therefore starts at 25 plus the standard height.
    scene.source->contentHeight = [](const IndexPath& p) { return p.row() == 1 ? 0.0 : 25.0; };
    scene.show();
    EXPECT_EQ(scene.cell(1).frame(), (CGRect{0, 25, 320, UITableView::standardRowHeight}));
    EXPECT_EQ(scene.cell(2).frame().origin.y, 25 + UITableView::standardRowHeight);
}

TEST(UITableViewTests, TheTableHeaderViewIsLaidOutAgainWhenItIsAssignedAgain) {
    TableScene scene;
    scene.table->setRowHeight(40);
    // The width of 100 is there to be replaced: the table stretches the header to its own 320
    // points and keeps the height of 60.
    auto header = make<UIKit::UIView>(CGRect{0, 0, 100, 60});
    scene.table->setTableHeaderView(header);
    auto footer = make<UIKit::UIView>(CGRect{0, 0, 10, 30});
    scene.table->setTableFooterView(footer);
    scene.show();
    EXPECT_EQ(header->frame(), (CGRect{0, 0, 320, 60}));
    EXPECT_EQ(scene.cell(0).frame().origin.y, 60);
    EXPECT_EQ(scene.table->contentSize().height, 60 + 20 * 40 + 30);
    // The footer follows the last row: 60 + 20 * 40 = 860.
    EXPECT_EQ(footer->frame(), (CGRect{0, 860, 320, 30}));

    // A new height alone does not move the rows, as on the platform...
    header->setFrame({0, 0, 320, 100});
    // Forces a layout pass, so the unmoved rows show that the table keeps the old height and not
    // just that nothing was laid out.
    scene.table->setNeedsLayout();
    scene.table->layoutIfNeeded();
    EXPECT_EQ(scene.cell(0).frame().origin.y, 60);
    // ...assigning the header again does.
    scene.table->setTableHeaderView(header);
    scene.table->layoutIfNeeded();
    EXPECT_EQ(scene.cell(0).frame().origin.y, 100);
    EXPECT_EQ(scene.table->contentSize().height, 100 + 20 * 40 + 30);
    // Assigning the same view again must not take it out of the table.
    EXPECT_EQ(header->superview(), scene.table);

    // Another header replaces it in the table.
    auto other = make<UIKit::UIView>(CGRect{0, 0, 320, 10});
    scene.table->setTableHeaderView(other);
    scene.table->layoutIfNeeded();
    // The test still holds the old header, so it can ask it for its superview after the table has
    // let it go.
    EXPECT_EQ(header->superview(), nullptr);
    EXPECT_EQ(scene.cell(0).frame().origin.y, 10);
}

TEST(UITableViewTests, ReloadDataAsksTheDataSourceAfresh) {
    TableScene scene;
    scene.source->rows = {3, 2};
    scene.table->setRowHeight(30);
    scene.show();
    EXPECT_THAT(scene.source->log, ElementsAre("sections", "rows 0", "rows 1"));
    EXPECT_EQ(scene.table->numberOfSections(), 2);
    EXPECT_EQ(scene.table->numberOfRows(1), 2);
    const int requests = scene.source->cellRequests;
    // Five rows of 30 points take 150 of the 200, so each row is in view and is asked for once.
    EXPECT_EQ(requests, 5);

    // Without a reload the table keeps what it was told.
    scene.source->rows = {1};
    // The source now disagrees with the table. The layout must work from the counts the table
    // already has and ask for no new cells.
    scene.table->setNeedsLayout();
    scene.table->layoutIfNeeded();
    EXPECT_EQ(scene.table->numberOfSections(), 2);
    EXPECT_EQ(scene.source->cellRequests, requests);

    scene.source->log.clear();
    scene.table->reloadData();
    // The counts are asked for during the reload itself, before the next layout pass.
    EXPECT_THAT(scene.source->log, ElementsAre("sections", "rows 0"));
    EXPECT_EQ(scene.table->numberOfSections(), 1);
    EXPECT_EQ(scene.table->numberOfRows(0), 1);
    // Section 1 is gone, and asking for its rows gives zero.
    EXPECT_EQ(scene.table->numberOfRows(1), 0);
    scene.table->layoutIfNeeded();
    EXPECT_EQ(scene.source->cellRequests, requests + 1);
    EXPECT_EQ(scene.visibleRows(), (std::vector<int64_t>{0}));
    EXPECT_EQ(scene.table->contentSize().height, 30);
}

TEST(UITableViewTests, SectionHeadersAreSelfSizedAndReused) {
    TableScene scene;
    scene.source->rows = {2, 2, 2, 2, 2, 2};
    scene.source->headerHeight = 25;
    int headersCreated = 0;
    // Registers "Header" again, so that this counting factory takes the place of the scene's.
    scene.table->registerHeaderFooter(
        [&headersCreated] {
            ++headersCreated;
            return make<SectionHeader>();
        },
        "Header");
    scene.table->setRowHeight(40);
    scene.show();
    // Each section: a 25 point header and two 40 point rows.
    auto header0 = scene.table->headerView(0);
    ASSERT_NE(header0, nullptr);
    EXPECT_EQ(header0->frame(), (CGRect{0, 0, 320, 25}));
    // A section is 25 + 2 * 40 = 105 high, so section 1's first row starts below its header at
    // 130. Section 2 would start at 210, outside the view.
    EXPECT_EQ(scene.cell(0, 1).frame().origin.y, 105 + 25);
    EXPECT_EQ(scene.table->headerView(1)->frame().origin.y, 105);
    EXPECT_EQ(scene.table->headerView(2), nullptr);
    // The two sections in view count with their headers. The other four count with their rows
    // alone, 80 points each, until their headers are measured.
    EXPECT_EQ(scene.table->contentSize().height, 2 * 105 + 4 * 80);

    // Scrolling down measures each header as it comes; the two built at first serve them all.
    for (CGFloat y = 50; y <= 400; y += 50) scene.scrollTo(y);
    EXPECT_EQ(scene.table->headerView(0), nullptr);
    EXPECT_EQ(scene.table->headerView(4)->frame(), (CGRect{0, 420, 320, 25}));
    // Each header has been in view by now, so all six sections count in full.
    EXPECT_EQ(scene.table->contentSize().height, 6 * 105);
    EXPECT_EQ(headersCreated, 2);
    // An unknown header identifier gives null, while an unknown cell identifier stops the program.
    EXPECT_EQ(scene.table->dequeueReusableHeaderFooterView("Unregistered"), nullptr);
}

TEST(UITableViewTests, RowsOutOfRangeHaveNoCell) {
    TableScene scene;
    scene.source->rows = {3, 1};
    scene.show();
    // One past the last row, a negative row, one past the last section, a negative section, and
    // paths with one and three indexes instead of two.
    const IndexPath outOfRange[] = {IndexPath::forRow(3, 0), IndexPath::forRow(-1, 0), IndexPath::forRow(0, 2),
                                    IndexPath::forRow(0, -1), IndexPath{0}, IndexPath{0, 0, 0}};
    for (const IndexPath& path : outOfRange) {
        EXPECT_EQ(scene.table->cellForRow(path), nullptr) << path.description();
        EXPECT_EQ(scene.table->rectForRow(path), CGRect{}) << path.description();
    }
    // Shows that the table does hold cells, so the null answers above come from the paths.
    EXPECT_NE(scene.table->cellForRow(IndexPath::forRow(0, 1)), nullptr);
}

TEST(UITableViewTests, ANegativeCountIsAPreconditionAndCountsAsNoRows) {
    TableScene scene;
    scene.source->rows = {2, -3, 1};
    // Declared before show(), because the first layout asks for the counts and raises the message.
    Base::Testing::AssertionRecorder recorder;
    scene.show();
    EXPECT_THAT(recorder.messages(),
                ElementsAre("UITableView: the data source answered -3 rows for section 1; a count cannot be negative"));
    EXPECT_EQ(scene.table->numberOfRows(1), 0);
    // These are rows 0 and 1 of section 0 and row 0 of section 2: the section after the bad count
    // is still shown.
    EXPECT_EQ(scene.visibleRows(), (std::vector<int64_t>{0, 1, 0}));
}

TEST(UITableViewDeathTests, DequeuingAnUnregisteredIdentifierStops) {
    auto table = make<UITableView>(CGRect{0, 0, 320, 200});
    EXPECT_DEATH(table->dequeueReusableCell("Missing", IndexPath::forRow(3, 0)),
                 "UITableView: unable to dequeue a cell with identifier \"Missing\" for \\[0, 3\\]: no class is "
                 "registered for it");
}

// MARK: Selection

struct SelectionScene : TableScene {
    SelectionScene() {
        table->setRowHeight(50);
        show();
    }
    // The row has to be in view. Its centre is converted to window coordinates because the tap is
    // given in those: row 1 of an unscrolled table is tapped at (160, 75).
    void tapRow(int64_t row) {
        const CGRect rect = table->rectForRow(IndexPath::forRow(row, 0));
        UIKit::Testing::tap(*window, table->convert(CGPoint{rect.midX(), rect.midY()}, window.get()));
    }
};

TEST(UITableViewTests, ATapSelectsTheRowAndTellsTheDelegateInThePlatformsOrder) {
    struct Case {
        const char* name;
        std::function<std::optional<IndexPath>(const IndexPath&)> willSelect;
        std::vector<int64_t> taps;
        std::vector<std::string> log;
        std::optional<IndexPath> selected;
    };
    const auto same = [](const IndexPath& p) { return std::optional<IndexPath>(p); };
    // For another row, the old one is given up between the new row's willSelect and didSelect. The
    // selected row tapped again gets both calls and no didDeselect. A refusal ends the sequence
    // after the question. A redirect asks about the tapped row but reports and selects the one
    // that was answered.
    const Case cases[] = {
        {"one tap", same, {1}, {"willSelect [0, 1]", "didSelect [0, 1]"}, IndexPath::forRow(1, 0)},
        {"another row",
         same,
         {1, 3},
         {"willSelect [0, 1]", "didSelect [0, 1]", "willSelect [0, 3]", "didDeselect [0, 1]", "didSelect [0, 3]"},
         IndexPath::forRow(3, 0)},
        {"the selected row again",
         same,
         {2, 2},
         {"willSelect [0, 2]", "didSelect [0, 2]", "willSelect [0, 2]", "didSelect [0, 2]"},
         IndexPath::forRow(2, 0)},
        {"refused", [](const IndexPath&) { return std::optional<IndexPath>(); }, {1}, {"willSelect [0, 1]"}, std::nullopt},
        {"redirected",
         [](const IndexPath&) { return std::optional<IndexPath>(IndexPath::forRow(0, 0)); },
         {2},
         {"willSelect [0, 2]", "didSelect [0, 0]"},
         IndexPath::forRow(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, since a selection left over would add a didDeselect to the
        // next one.
        SelectionScene scene;
        scene.source->log.clear();
        scene.source->willSelect = c.willSelect;
        for (int64_t row : c.taps) scene.tapRow(row);
        EXPECT_EQ(scene.source->log, c.log);
        EXPECT_EQ(scene.table->indexPathForSelectedRow(), c.selected);
        for (int64_t row : scene.visibleRows()) {
            // Comparing with an empty optional is false, so in the refused case no cell may be
            // selected.
            EXPECT_EQ(scene.cell(row).isSelected(), c.selected == IndexPath::forRow(row, 0)) << row;
            EXPECT_FALSE(scene.cell(row).isHighlighted());
        }
    }
}

TEST(UITableViewTests, ACellIsHighlightedWhileTouchedAndADragSelectsNothing) {
    SelectionScene scene;
    scene.source->log.clear();
    // At y = 75 the touch is on row 1, which covers 50 to 100.
    UIKit::Testing::touchDown(*scene.window, {100, 75});
    EXPECT_TRUE(scene.cell(1).isHighlighted());
    UIKit::Testing::touchCancel(*scene.window);
    EXPECT_FALSE(scene.cell(1).isHighlighted());

    // The drag starts on row 3 and goes up by 100 points, so it scrolls; the log shows that the
    // table did not even ask about a selection.
    UIKit::Testing::pan(*scene.window, {100, 175}, {100, 75}, 8, 0.2);
    // The message is evaluated only when the check fails, and the log then has a first entry.
    EXPECT_TRUE(scene.source->log.empty()) << scene.source->log.front();
    EXPECT_EQ(scene.table->indexPathForSelectedRow(), std::nullopt);

    scene.table->setAllowsSelection(false);
    scene.tapRow(0);
    EXPECT_TRUE(scene.source->log.empty());
}

TEST(UITableViewTests, SelectionInCodeTellsTheDelegateNothingAndFollowsTheRowThroughReuse) {
    SelectionScene scene;
    scene.source->log.clear();
    scene.table->selectRow(IndexPath::forRow(1, 0), false, UITableView::ScrollPosition::none);
    EXPECT_TRUE(scene.cell(1).isSelected());
    // The table has 20 rows. A row outside them is ignored and the earlier selection stays.
    scene.table->selectRow(IndexPath::forRow(99, 0), false, UITableView::ScrollPosition::none);
    EXPECT_EQ(scene.table->indexPathForSelectedRow(), IndexPath::forRow(1, 0));

    // Row 1's cell goes to a row further down, unselected; row 1 comes back selected.
    scene.scrollTo(500);
    for (int64_t row : scene.visibleRows()) EXPECT_FALSE(scene.cell(row).isSelected()) << row;
    scene.scrollTo(0);
    EXPECT_TRUE(scene.cell(1).isSelected());

    scene.table->selectRow(IndexPath::forRow(15, 0), false, UITableView::ScrollPosition::middle);
    scene.table->layoutIfNeeded();
    // The middle of row 15 is at 15 * 50 + 25 = 775, and half the view's height less is 675. That
    // is below the largest offset of 800, so the end of the content does not limit it.
    EXPECT_EQ(scene.table->contentOffset().y, 15 * 50 + 25 - 100);
    EXPECT_TRUE(scene.cell(15).isSelected());
    scene.table->deselectRow(IndexPath::forRow(15, 0), false);
    EXPECT_FALSE(scene.cell(15).isSelected());
    EXPECT_EQ(scene.table->indexPathForSelectedRow(), std::nullopt);
    // Covers the whole sequence: neither the selections made in code, nor the deselection, nor the
    // scrolling told the delegate anything.
    EXPECT_TRUE(scene.source->log.empty());
}

} // namespace
