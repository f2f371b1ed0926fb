/*
 * Drives a UICollectionView and its flow layout inside a shown window, and compares frames,
 * visible items, cell reuse and delegate calls with values worked out by hand. A scene owns the
 * window, the layout, the view and one source object that is both data source and delegate. Tests
 * set up the layout and the source first, then call show(), which attaches the source and runs the
 * first layout. After a scroll or a reload they lay the view out again before looking up cells.
 * Count questions and selection calls share the source's log, so the selection test clears it
 * after show().
 */
#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/UIKit/Lists/UICollectionView.hpp"
#include "Platform/UIKit/Lists/UICollectionViewDelegateFlowLayout.hpp"
#include "Platform/UIKit/Lists/UICollectionViewFlowLayout.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Tests/Gestures/GestureTestSupport.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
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
using UIKit::UICollectionView;
using UIKit::UICollectionViewFlowLayout;
using Attributes = UIKit::UICollectionViewLayoutAttributes;

class ItemCell : public UIKit::UICollectionViewCell {
public:
    int reuses = 0;
    void prepareForReuse() override { ++reuses; }
};

// Data source and delegate in one object, so that a single log keeps the order of calls across
// both roles. The answers come from public fields that a test may change between layouts.
class Source : public UIKit::UICollectionViewDataSource, public UIKit::UICollectionViewDelegateFlowLayout {
public:
    // One entry per section: {5, 1} means five items in section 0 and one in section 1. The number
    // is handed on as it stands, which lets a test answer a negative count.
    std::vector<int64_t> items{5, 1};
    // While this is empty the inherited answer is used, and the frames then follow the layout's
    // item size.
    std::function<CGSize(const IndexPath&)> sizeForItem;
    bool refuse = false;
    std::vector<std::string> log;

    int64_t numberOfSections(UICollectionView&) override { return static_cast<int64_t>(items.size()); }
    int64_t collectionViewNumberOfItemsInSection(UICollectionView&, int64_t section) override {
        log.push_back("items " + std::to_string(section));
        return items[static_cast<size_t>(section)];
    }
    std::shared_ptr<UIKit::UICollectionViewCell> collectionViewCellForItemAt(UICollectionView& view,
                                                                             const IndexPath& path) override {
        return view.dequeueReusableCell("Item", path);
    }
    std::shared_ptr<UIKit::UICollectionReusableView>
    collectionViewViewForSupplementaryElementOfKind(UICollectionView& view, std::string_view kind,
                                                    const IndexPath& path) override {
        return view.dequeueReusableSupplementaryView(kind, "Header", path);
    }
    CGSize collectionViewSizeForItemAt(UICollectionView& view, UIKit::UICollectionViewLayout& layout,
                                       const IndexPath& path) override {
        // Calling an empty std::function would throw, hence the check. The qualified name calls
        // the base version directly; an unqualified call would come back to this override without
        // end.
        return sizeForItem ? sizeForItem(path) : UICollectionViewDelegateFlowLayout::collectionViewSizeForItemAt(view, layout, path);
    }
    bool collectionViewShouldSelectItemAt(UICollectionView&, const IndexPath& path) override {
        // Logged before the answer is given, so a refused tap still leaves its question in the
        // log.
        log.push_back("shouldSelect " + path.description());
        return !refuse;
    }
    void collectionViewDidSelectItemAt(UICollectionView&, const IndexPath& path) override {
        log.push_back("didSelect " + path.description());
    }
    void collectionViewDidDeselectItemAt(UICollectionView&, const IndexPath& path) override {
        log.push_back("didDeselect " + path.description());
    }
};

// `layout` must stay declared before `view`: members are initialised in declaration order, and the
// constructor hands the layout to the view.
struct GridScene {
    std::shared_ptr<UIKit::UIWindow> window = GestureTesting::visibleWindow();
    std::shared_ptr<UICollectionViewFlowLayout> layout = std::make_shared<UICollectionViewFlowLayout>();
    std::shared_ptr<UICollectionView> view;
    std::shared_ptr<Source> source = std::make_shared<Source>();
    // Counts the cells the factory built. A recycled cell does not raise it, so it shows how far a
    // long scroll gets by on reuse.
    int created = 0;

    explicit GridScene(CGRect frame) : view(make<UICollectionView>(frame, layout)) {
        // The factory captures `this` to count, so the scene must stay at one address while the
        // view can still build cells.
        view->register_(
            [this] {
                ++created;
                return make<ItemCell>();
            },
            "Item");
        view->registerSupplementaryClass<UIKit::UICollectionReusableView>(UICollectionView::elementKindSectionHeader,
                                                                          "Header");
        window->addSubview(view);
    }
    // Attaches the source after the test has set sizes and counts, so that the first layout pass
    // already works with them.
    void show() {
        view->setDataSource(source);
        view->setDelegate(source);
        view->layoutIfNeeded();
    }
    std::vector<CGRect> frames() const {
        std::vector<CGRect> frames;
        // Asks for the whole content rectangle, so elements outside the bounds are included. The
        // order is the layout's own, and the tests compare that as well.
        for (const Attributes& a : layout->layoutAttributesForElements({{0, 0}, view->contentSize()})) frames.push_back(a.frame);
        return frames;
    }
};

// Worked by hand: a 340 point wide grid with insets 5 / 10 / 15 / 10 leaves 320 points, where
// three 100 point items with 10 points between them just fit.
TEST(UICollectionViewFlowLayoutTests, FramesOfASmallGridMatchTheHandWorkedValues) {
    struct Case {
        const char* name;
        UICollectionViewFlowLayout::ScrollDirection direction;
        CGRect bounds;
        std::function<void(UICollectionViewFlowLayout&, Source&)> configure;
        // In the layout's order: a section's header, where it has one, then its items.
        std::vector<CGRect> frames;
        CGSize contentSize;
    };
    const Case cases[] = {
        {"vertical: a taller item, a justified short line, a centred single item",
         UICollectionViewFlowLayout::ScrollDirection::vertical,
         {0, 0, 340, 400},
         [](UICollectionViewFlowLayout& layout, Source& source) {
             // The first line starts at 40 + 5 = 45 and is 70 high because of item 1, so the 50
             // point items are centred at 45 + 10 = 55. The next line starts at 45 + 70 + 10 =
             // 125, its two items pushed to the edges at 10 and 230. It ends at 175, and the
             // bottom inset puts the next header at 190. The lone item sits at 10 + (320 - 100) /
             // 2 = 120 across and 190 + 40 + 5 = 235 down; 235 + 50 + 15 gives 300.
             layout.setItemSize({100, 50});
             layout.setSectionInset({5, 10, 15, 10});
             layout.setHeaderReferenceSize({0, 40});
             source.sizeForItem = [](const IndexPath& p) {
                 return p == IndexPath::forItem(1, 0) ? CGSize{100, 70} : CGSize{100, 50};
             };
         },
         {{0, 0, 340, 40},
          {10, 55, 100, 50},
          {120, 45, 100, 70},
          {230, 55, 100, 50},
          {10, 125, 100, 50},
          {230, 125, 100, 50},
          {0, 190, 340, 40},
          {120, 235, 100, 50}},
         {340, 300}},
        {"horizontal: columns of two, then one centred",
         UICollectionViewFlowLayout::ScrollDirection::horizontal,
         {0, 0, 200, 120},
         [](UICollectionViewFlowLayout& layout, Source& source) {
             // Two items and a 10 point gap take 110 of the 120 points, and a third would need
             // 170. The second item moves to the far edge at 120 - 50 = 70. Columns start every 60
             // points, the single item in the last is centred at (120 - 50) / 2 = 35, and the
             // width is 3 * 50 + 2 * 10 = 170.
             source.items = {5};
             layout.setItemSize({50, 50});
         },
         {{0, 0, 50, 50}, {0, 70, 50, 50}, {60, 0, 50, 50}, {60, 70, 50, 50}, {120, 35, 50, 50}},
         {170, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps one case's sizes and counts out of the next.
        GridScene scene(c.bounds);
        scene.layout->setScrollDirection(c.direction);
        c.configure(*scene.layout, *scene.source);
        scene.show();
        EXPECT_EQ(scene.view->contentSize(), c.contentSize);
        EXPECT_EQ(scene.frames(), c.frames);
    }
}

TEST(UICollectionViewFlowLayoutTests, AttributesAreFoundByIndexPathAndByRectangle) {
    GridScene scene({0, 0, 340, 400});
    scene.layout->setItemSize({100, 50});
    scene.layout->setSectionInset({5, 10, 15, 10});
    scene.layout->setHeaderReferenceSize({0, 40});
    scene.show();
    // Every item is 50 high here, so the second line starts at 40 + 5 + 50 + 10 = 105. Item 4 is
    // the second of the two items on it and stands at the right edge.
    EXPECT_EQ(scene.layout->layoutAttributesForItem(IndexPath::forItem(4, 0))->frame, (CGRect{230, 105, 100, 50}));
    // Item 5 is one past the five of section 0, and section 2 is one past the last section. Both
    // get an empty answer.
    EXPECT_EQ(scene.layout->layoutAttributesForItem(IndexPath::forItem(5, 0)), std::nullopt);
    EXPECT_EQ(scene.layout->layoutAttributesForItem(IndexPath::forItem(0, 2)), std::nullopt);
    const auto header = scene.layout->layoutAttributesForSupplementaryView(UICollectionView::elementKindSectionHeader,
                                                                           IndexPath::forItem(0, 1));
    ASSERT_TRUE(header.has_value());
    // The second line ends at 155, and the bottom inset of 15 brings the next header to 170.
    EXPECT_EQ(header->frame, (CGRect{0, 170, 340, 40}));
    // The scene sets a header size but no footer size, so the same section has no footer
    // attributes.
    EXPECT_EQ(scene.layout->layoutAttributesForSupplementaryView(UICollectionView::elementKindSectionFooter,
                                                                 IndexPath::forItem(0, 1)),
              std::nullopt);
    // A band through the second line meets its two items only.
    std::vector<IndexPath> found;
    // The band covers 110 to 130. The first line ends at 95, the second runs from 105 to 155 and
    // the next header starts at 170.
    for (const Attributes& a : scene.layout->layoutAttributesForElements({0, 110, 340, 20})) found.push_back(a.indexPath);
    EXPECT_THAT(found, ElementsAre(IndexPath::forItem(3, 0), IndexPath::forItem(4, 0)));
}

TEST(UICollectionViewTests, ShowsTheElementsInItsBoundsAndReusesCellsAsItScrolls) {
    GridScene scene({0, 0, 320, 200});
    scene.source->items = {300};
    scene.layout->setItemSize({100, 90});
    scene.show();
    // 3 items per line, a line every 100 points: two lines fill the 200 points.
    EXPECT_EQ(scene.view->indexPathsForVisibleItems().size(), 6u);
    // Item 4 is the middle one of the second line: 100 + 10 across, 90 + 10 down.
    EXPECT_EQ(scene.view->cellForItem(IndexPath::forItem(4, 0))->frame(), (CGRect{110, 100, 100, 90}));
    // 300 items make 100 lines at a pitch of 100 points, less the gap that does not follow the
    // last line: 9990.
    EXPECT_EQ(scene.view->contentSize(), (CGSize{320, 100 * 100 - 10}));
    // Steps of 45 against a pitch of 100 stop at many different positions within a line, including
    // in the gaps. The limit is the last offset that still fills the 200 point view.
    for (CGFloat y = 0; y <= 9990 - 200; y += 45) {
        scene.view->setContentOffset({0, y});
        scene.view->layoutIfNeeded();
        const auto paths = scene.view->indexPathsForVisibleItems();
        int64_t firstLine = 0;
        while (100 * static_cast<CGFloat>(firstLine) + 90 <= y) ++firstLine;
        ASSERT_EQ(paths.front().item(), 3 * firstLine) << y;
        for (const IndexPath& path : paths) {
            ASSERT_EQ(scene.view->cellForItem(path)->frame(), scene.layout->layoutAttributesForItem(path)->frame);
            // Looks the cell up by path and the path by cell, so a recycled cell still listed
            // under its old path would show here.
            ASSERT_EQ(scene.view->indexPath(*scene.view->cellForItem(path)), path);
        }
    }
    EXPECT_LE(scene.created, 9);
    EXPECT_EQ(scene.view->visibleCells().size(), scene.view->indexPathsForVisibleItems().size());
}

TEST(UICollectionViewTests, SupplementaryViewsAreDequeuedPerKindAndReused) {
    GridScene scene({0, 0, 320, 100});
    scene.source->items = {1, 1, 1, 1};
    scene.layout->setHeaderReferenceSize({0, 30});
    scene.layout->setItemSize({300, 70});
    scene.show();
    // Each section: a 30 point header and one 70 point item.
    const auto header0 = scene.view->supplementaryView(UICollectionView::elementKindSectionHeader, IndexPath{0, 0});
    ASSERT_NE(header0, nullptr);
    EXPECT_EQ(header0->reuseIdentifier(), "Header");
    EXPECT_EQ(header0->frame(), (CGRect{0, 0, 320, 30}));
    // Sections are 100 points high, like the view, so at 300 section 3 alone is in view.
    scene.view->setContentOffset({0, 300});
    scene.view->layoutIfNeeded();
    EXPECT_EQ(scene.view->supplementaryView(UICollectionView::elementKindSectionHeader, IndexPath{0, 0}), nullptr);
    // Compares pointers: section 3 must show the very view that section 0 gave up, not an equal
    // new one.
    EXPECT_EQ(scene.view->supplementaryView(UICollectionView::elementKindSectionHeader, IndexPath{3, 0}), header0);
}

TEST(UICollectionViewTests, ReloadDataAsksAfreshAndANegativeCountIsAPrecondition) {
    GridScene scene({0, 0, 320, 200});
    scene.show();
    EXPECT_EQ(scene.view->numberOfItems(0), 5);
    scene.source->log.clear();
    scene.source->items = {2, -1};
    // Has to exist before the reload, because it collects the message that the negative count
    // raises and lets the test carry on to read it.
    Base::Testing::AssertionRecorder recorder;
    scene.view->reloadData();
    // Checked before any layout pass: reloadData() itself asks for the counts, once per section
    // and in order.
    EXPECT_THAT(scene.source->log, ElementsAre("items 0", "items 1"));
    EXPECT_THAT(recorder.messages(), ElementsAre("UICollectionView: the data source answered -1 items for section 1; a "
                                                 "count cannot be negative"));
    // The refused count is kept as zero, so the section exists but is empty.
    EXPECT_EQ(scene.view->numberOfItems(1), 0);
    scene.view->layoutIfNeeded();
    EXPECT_THAT(scene.view->indexPathsForVisibleItems(), ElementsAre(IndexPath::forItem(0, 0), IndexPath::forItem(1, 0)));
    EXPECT_EQ(scene.view->cellForItem(IndexPath::forItem(2, 0)), nullptr);
}

TEST(UICollectionViewTests, ATapSelectsTheItemAndTellsTheDelegateInOrder) {
    GridScene scene({0, 0, 320, 200});
    scene.layout->setItemSize({100, 100});
    scene.show();
    scene.source->log.clear();
    // The items cover 0 to 100, 110 to 210 and 220 to 320 across, so taps at 50, 160 and 270 hit
    // items 0, 1 and 2.
    UIKit::Testing::tap(*scene.window, {50, 50});
    UIKit::Testing::tap(*scene.window, {160, 50});
    // The old item is given up after the new one has been allowed and before the new one is
    // reported.
    EXPECT_THAT(scene.source->log, ElementsAre("shouldSelect [0, 0]", "didSelect [0, 0]", "shouldSelect [0, 1]",
                                               "didDeselect [0, 0]", "didSelect [0, 1]"));
    EXPECT_FALSE(scene.view->cellForItem(IndexPath::forItem(0, 0))->isSelected());
    EXPECT_TRUE(scene.view->cellForItem(IndexPath::forItem(1, 0))->isSelected());

    scene.source->log.clear();
    // A refusal must stop everything after the question: item 1 stays selected and no deselection
    // is reported.
    scene.source->refuse = true;
    UIKit::Testing::tap(*scene.window, {270, 50});
    EXPECT_THAT(scene.source->log, ElementsAre("shouldSelect [0, 2]"));
    EXPECT_EQ(scene.view->indexPathForSelectedItem(), IndexPath::forItem(1, 0));
    scene.view->deselectItem(IndexPath::forItem(1, 0), false);
    EXPECT_FALSE(scene.view->cellForItem(IndexPath::forItem(1, 0))->isSelected());
    // The one entry is the refused question from before; deselecting in code adds none.
    EXPECT_EQ(scene.source->log.size(), 1u);
}

TEST(UICollectionViewDeathTests, DequeuingAnUnregisteredIdentifierStops) {
    // Built without GridScene, so that no identifier at all is registered.
    auto view = make<UICollectionView>(CGRect{0, 0, 320, 200}, std::make_shared<UICollectionViewFlowLayout>());
    // The text is a regular expression, hence the escaped brackets. The path prints its section
    // first: item 2 of section 1 is [1, 2].
    EXPECT_DEATH(view->dequeueReusableCell("Missing", IndexPath::forItem(2, 1)),
                 "UICollectionView: unable to dequeue a cell with identifier \"Missing\" for \\[1, 2\\]");
    EXPECT_DEATH(view->dequeueReusableSupplementaryView(UICollectionView::elementKindSectionFooter, "Footer",
                                                        IndexPath::forItem(0, 0)),
                 "UICollectionView: unable to dequeue a supplementary view of kind "
                 "\"UICollectionElementKindSectionFooter\" with identifier \"Footer\" for \\[0, 0\\]");
}

} // namespace
