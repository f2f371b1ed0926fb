/*
 * Covers typed helpers for table and collection views: an identifier derived from the class name,
 * registering and dequeuing by type, and what is logged before a failed dequeue ends the process.
 * Registration and dequeue meet only through that identifier, so a class has to be registered
 * before it is dequeued; the death tests break the link by registering a wrong class, or none,
 * under the expected name. A second group covers helpers on a plain table: finding the last index
 * path, refitting the header and reloading with an animation. Those tests feed the table from a
 * small data source whose row counts can be changed between calls.
 */
#include "TesselAppBase/Main/Extensions/UIKit/ReuseIdentifier.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UICollectionView+Reusable.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UITableView+Helpers.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UITableView+Reusable.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Lists/UICollectionViewFlowLayout.hpp"
#include "Platform/UIKit/Testing/AnimationLog.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "TesselAppBase/Main/Errors/CrashlyticsProtocol.hpp"
#include "TesselAppBase/Main/Errors/UnexpectedErrorRecorder.hpp"
#include "TesselAppBase/Tests/Support/RecordingCrashlytics.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <type_traits>
#include <vector>

namespace Sample {
// Lives in a named namespace, so its full name has a qualifier that the identifier must drop.
class RecipeCell : public UIKit::UITableViewCell {};
class TipCell : public UIKit::UICollectionViewCell {};
class SectionHeader : public UIKit::UICollectionReusableView {};
class FooterView : public UIKit::UITableViewHeaderFooterView {};
// A template instance puts further qualified names inside angle brackets, which is the hard case
// for finding the unqualified name.
template <class T>
class Boxed : public UIKit::UITableViewCell {};

// Two classes without a name of their own (the functions only name their types).
[[maybe_unused]] auto unnamedCellA() {
    // The pointer is declared only so that auto can deduce the unnamed type; remove_pointer_t
    // below strips it off again.
    struct : UIKit::UITableViewCell {} * cell = nullptr;
    return cell;
}
// The body repeats unnamedCellA, but every struct definition is a type of its own, so UnnamedA and
// UnnamedB are different classes.
[[maybe_unused]] auto unnamedCellB() {
    struct : UIKit::UITableViewCell {} * cell = nullptr;
    return cell;
}
using UnnamedA = std::remove_pointer_t<decltype(unnamedCellA())>;
using UnnamedB = std::remove_pointer_t<decltype(unnamedCellB())>;
} // namespace Sample

namespace {

using CoreGraphics::CGRect;
using Foundation::IndexPath;
namespace App = TesselAppBase;

class LocalCell : public UIKit::UITableViewCell {};
// Derives from the class that gets requested, so a dequeue that returns it should be accepted.
class SpecialRecipeCell : public Sample::RecipeCell {};
// Not related to LocalCell, so casting one to the other gives null.
class OtherCell : public UIKit::UITableViewCell {};
class OtherTipCell : public UIKit::UICollectionViewCell {};

// These run at compile time, so unqualifiedName has to stay usable in constant expressions.
static_assert(Base::unqualifiedName("Sample::RecipeCell") == "RecipeCell");
// The "::" inside the angle brackets is no separator. Cutting at the last "::" would leave "Item>"
// instead of "Boxed<Ns::Item>".
static_assert(Base::unqualifiedName("Ns::Boxed<Ns::Item>") == "Boxed<Ns::Item>");
// Compilers spell the unnamed namespace differently, so both the braced form and the one with
// parentheses and a space must be stripped.
static_assert(Base::unqualifiedName("{anonymous}::Cell") == "Cell");
static_assert(Base::unqualifiedName("(anonymous namespace)::Cell") == "Cell");
// A class local to a function has the function, with its parentheses, as its qualifier.
static_assert(Base::unqualifiedName("Suite_Test::TestBody()::Cell") == "Cell");
static_assert(Base::unqualifiedName("Cell") == "Cell");

// Writes what the crash reporter's log hears to standard error, where a death test reads it.
class StderrCrashlytics final : public App::CrashlyticsProtocol {
public:
    // Only log matters to these tests; the other reports are dropped so that they add nothing to
    // the output being matched.
    void setUserID(std::optional<std::string>) override {}
    void setCustomValue(std::optional<Foundation::AnyValue>, const std::string&) override {}
    void record(Base::AnyError) override {}
    // The "log: " prefix and the newline are part of what the death tests match, so changing them
    // here means changing the patterns as well.
    void log(const std::string& line) override {
        std::fputs(("log: " + line + "\n").c_str(), stderr);
        // The process is about to abort, and an abort need not write out buffered output.
        std::fflush(stderr);
    }
};


TEST(ReusableViewsTests, TheIdentifierIsTheUnqualifiedTypeName) {
    // Local to the test body, so its qualifier includes a function name.
    class InsideCell : public UIKit::UITableViewCell {};
    EXPECT_EQ(App::reuseIdentifier<Sample::RecipeCell>(), "RecipeCell");
    EXPECT_EQ(App::reuseIdentifier<LocalCell>(), "LocalCell");
    EXPECT_EQ(App::reuseIdentifier<InsideCell>(), "InsideCell");
    // Only the outer qualifier goes; the template argument keeps its namespace, which keeps boxes
    // of equally named types apart.
    EXPECT_EQ(App::reuseIdentifier<Sample::Boxed<Sample::RecipeCell>>(), "Boxed<Sample::RecipeCell>");

    // Classes without a name of their own still get one each.
    EXPECT_FALSE(App::reuseIdentifier<Sample::UnnamedA>().empty());
    // Both are registered with one table in the next test, where a shared identifier would make
    // them collide.
    EXPECT_NE(App::reuseIdentifier<Sample::UnnamedA>(), App::reuseIdentifier<Sample::UnnamedB>());
}

TEST(ReusableViewsTests, RegisteredTypesComeBackTyped) {
    const auto table = UIKit::make<UIKit::UITableView>(CGRect{0, 0, 320, 480});
    // No identifier is passed: register_ and the dequeue below each derive it from the type
    // argument, which is why they agree.
    App::register_<Sample::RecipeCell>(*table);
    App::register_<Sample::UnnamedA>(*table);
    App::register_<Sample::UnnamedB>(*table);
    App::registerForHeaderFooter<Sample::FooterView>(*table);
    const IndexPath path = IndexPath::forRow(3, 0);
    const std::shared_ptr<Sample::RecipeCell> cell = App::dequeueReusableCell<Sample::RecipeCell>(*table, path);
    EXPECT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "RecipeCell");
    EXPECT_NE(App::dequeueReusableCell<Sample::UnnamedA>(*table, path), nullptr);
    EXPECT_NE(App::dequeueReusableCell<Sample::UnnamedB>(*table, path), nullptr);
    EXPECT_NE(App::dequeueReusableHeaderFooterView<Sample::FooterView>(*table), nullptr);

    const auto collection = UIKit::make<UIKit::UICollectionView>(CGRect{0, 0, 320, 480},
                                                                 std::make_shared<UIKit::UICollectionViewFlowLayout>());
    App::register_<Sample::TipCell>(*collection);
    // Supplementary views are filed under a kind as well as an identifier, so the dequeue below
    // has to name the same kind.
    App::register_<Sample::SectionHeader>(*collection, UIKit::UICollectionView::elementKindSectionHeader);
    EXPECT_NE(App::dequeueReusableCell<Sample::TipCell>(*collection, IndexPath::forItem(0, 0)), nullptr);
    EXPECT_NE(App::dequeueReusableSupplementaryView<Sample::SectionHeader>(
                  *collection, UIKit::UICollectionView::elementKindSectionHeader, IndexPath::forItem(0, 1)),
              nullptr);
}

TEST(ReusableViewsTests, ASubclassRegisteredUnderTheNameIsAccepted) {
    const auto table = UIKit::make<UIKit::UITableView>(CGRect{0, 0, 320, 480});
    // Registers by string instead of through register_, which would have used "SpecialRecipeCell".
    // The request for RecipeCell then finds the subclass under its own name.
    table->registerClass<SpecialRecipeCell>("RecipeCell");
    const auto cell = App::dequeueReusableCell<Sample::RecipeCell>(*table, IndexPath::forRow(0, 0));
    // Casting down again shows that the object really is the registered subclass and not a plain
    // RecipeCell.
    EXPECT_NE(std::dynamic_pointer_cast<SpecialRecipeCell>(cell), nullptr);
}

using ReusableViewsDeathTest = testing::Test;

// GoogleTest runs suites whose names end in DeathTest ahead of the others, before other tests may
// have started threads.
TEST(ReusableViewsDeathTest, AFailedDequeueLogsItsReasonThenStops) {
    // In this style the child process starts the test program afresh and runs up to the death
    // statement, instead of continuing from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Called inside each death statement, so the recorder is set up in the child that dies and the
    // parent process keeps its own.
    const auto install = [] { App::UnexpectedErrorRecorder::initialize(std::make_shared<StderrCrashlytics>()); };

    // OtherCell sits under the name LocalCell, so a cell does come back, but of the wrong type.
    // Three lines are expected: the failed request, the object that a further attempt gave, and
    // the cast that ended in nil. The path prints section before row, so forRow(3, 0) reads [0,
    // 3]. The closing "$" demands that nothing follows the fatal error.
    EXPECT_DEATH(
        {
            install();
            const auto table = UIKit::make<UIKit::UITableView>(CGRect{0, 0, 320, 480});
            table->registerClass<OtherCell>("LocalCell");
            App::dequeueReusableCell<LocalCell>(*table, IndexPath::forRow(3, 0));
        },
        "log: Could not dequeue cell with identifier LocalCell at \\[0, 3\\]\n"
        "log: Attempted to dequeue cell again and got '<OtherCell: 0x[0-9a-f]+; frame = \\([0-9. ;]+\\)>'\n"
        "log: Casted cell as 'LocalCell' and got 'nil'\n[^\n]*: Fatal error\n$");

    // Nothing is registered here at all. Header and footer views are requested without an index
    // path, so the message names only the identifier.
    EXPECT_DEATH(
        {
            install();
            const auto table = UIKit::make<UIKit::UITableView>(CGRect{0, 0, 320, 480});
            App::dequeueReusableHeaderFooterView<Sample::FooterView>(*table);
        },
        "log: Could not dequeue header footer view with identifier FooterView\n[^\n]*: Fatal error\n$");

    // Both expected identifiers are taken by classes that do not fit: an unrelated cell, and the
    // plain base class of SectionHeader, which cannot be cast down to it.
    const auto collectionView = [] {
        auto view = UIKit::make<UIKit::UICollectionView>(CGRect{0, 0, 320, 480},
                                                         std::make_shared<UIKit::UICollectionViewFlowLayout>());
        view->registerClass<OtherTipCell>("TipCell");
        view->registerSupplementaryClass<UIKit::UICollectionReusableView>("badge", "SectionHeader");
        return view;
    };
    // Item 2 of section 1 is printed as [1, 2]. Unlike the table case, a single log line comes
    // before the fatal error.
    EXPECT_DEATH(
        {
            install();
            App::dequeueReusableCell<Sample::TipCell>(*collectionView(), IndexPath::forItem(2, 1));
        },
        "log: Could not dequeue cell with identifier TipCell at \\[1, 2\\]\n[^\n]*: Fatal error\n$");
    // The kind "badge" matches the registration, so the failure comes from the view's type. Item 0
    // of section 4 is printed as [4, 0].
    EXPECT_DEATH(
        {
            install();
            App::dequeueReusableSupplementaryView<Sample::SectionHeader>(*collectionView(), "badge",
                                                                         IndexPath::forItem(0, 4));
        },
        "log: Could not dequeue supplementary view with identifier SectionHeader at \\[4, 0\\]\n[^\n]*: Fatal error\n$");
}

// Sections with the given row counts.
class Sections : public UIKit::UITableViewDataSource {
public:
    explicit Sections(std::vector<int64_t> rows) : rows(std::move(rows)) {}
    int64_t numberOfSections(UIKit::UITableView&) override {
        ++sectionQuestions;
        return static_cast<int64_t>(rows.size());
    }
    int64_t tableViewNumberOfRowsInSection(UIKit::UITableView&, int64_t section) override {
        // The section is not range-checked, so it has to be below the count that numberOfSections
        // returned.
        return rows[static_cast<size_t>(section)];
    }
    std::shared_ptr<UIKit::UITableViewCell> tableViewCellForRowAt(UIKit::UITableView&, const IndexPath&) override {
        return UIKit::make<UIKit::UITableViewCell>();
    }
    // Public so that a test can change the data behind the table's back and then see whether it
    // reloads.
    std::vector<int64_t> rows;
    int sectionQuestions = 0;
};

// An empty last section gives no path rather than falling back to an earlier one: {3, 2, 0} yields
// none, not row 1 of section 1. For {2, 0, 5} the last section is 3 - 1 = 2 and its last row 5 - 1
// = 4, and the empty section in the middle does not matter.
TEST(TableViewHelpersTests, TheLastIndexPathIsInTheLastSectionOnly) {
    struct Case {
        std::vector<int64_t> rows;
        std::optional<IndexPath> expected;
    };
    for (const Case& c : {Case{{}, std::nullopt}, Case{{3, 2, 0}, std::nullopt}, Case{{1}, IndexPath::forRow(0, 0)},
                          Case{{2, 0, 5}, IndexPath::forRow(4, 2)}}) {
        const auto table = UIKit::make<UIKit::UITableView>(CGRect{0, 0, 320, 480});
        const auto source = std::make_shared<Sections>(c.rows);
        table->setDataSource(source);
        EXPECT_EQ(App::lastIndexPath(*table), c.expected) << c.rows.size();
    }
}

TEST(TableViewHelpersTests, TheHeaderIsRefittedAndAssignedAgainOnlyWhenItsHeightChanges) {
    const auto table = UIKit::make<UIKit::UITableView>(CGRect{0, 0, 320, 480});
    table->setRowHeight(44);
    const auto source = std::make_shared<Sections>(std::vector<int64_t>{3});
    table->setDataSource(source);
    // No header is set yet, so this call covers the case with nothing to measure.
    App::updateHeaderHeight(*table);

    // A header whose content is 120 high.
    const auto header = UIKit::make<UIKit::UIView>(CGRect{0, 0, 320, 50});
    const auto content = UIKit::make<UIKit::UIView>();
    // Otherwise the constraints made from the autoresizing mask would conflict with the ones
    // activated below.
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    header->addSubview(content);
    // Pinning all four edges passes the content's fixed height on to the header, so its fitting
    // height is 120 while its frame still says 50.
    UIKit::NSLayoutConstraint::activate({
        content->topAnchor()->constraintEqualTo(header->topAnchor()),
        content->bottomAnchor()->constraintEqualTo(header->bottomAnchor()),
        content->leadingAnchor()->constraintEqualTo(header->leadingAnchor()),
        content->trailingAnchor()->constraintEqualTo(header->trailingAnchor()),
        content->heightAnchor()->constraintEqualToConstant(120),
    });
    table->setTableHeaderView(header);
    // The rows start right below the header. The first row's top therefore shows which header
    // height the table last took in, and the checks below rely on that.
    ASSERT_EQ(table->rectForRow(IndexPath::forRow(0, 0)).minY(), 50);

    // Already as high as it fits, though not assigned since: left alone, the rows stay.
    header->setFrame({0, 0, 320, 120});
    App::updateHeaderHeight(*table);
    // Had the helper assigned the header again, the table would have picked up the height of 120
    // and moved the row.
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(0, 0)).minY(), 50);

    // Back to a frame of 50 against a fitting height of 120. Now the heights differ, so the header
    // is resized and assigned again, and the first row moves from 50 to 120.
    header->setFrame({0, 0, 320, 50});
    App::updateHeaderHeight(*table);
    EXPECT_EQ(header->frame(), (CGRect{0, 0, 320, 120}));
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(0, 0)).minY(), 120);
}

TEST(TableViewHelpersTests, AnAnimatedReloadCrossDissolvesTheTable) {
    const auto table = UIKit::make<UIKit::UITableView>(CGRect{0, 0, 320, 480});
    const auto source = std::make_shared<Sections>(std::vector<int64_t>{3});
    table->setDataSource(source);
    // Asks once while the source still has one section, so that the count of 2 at the end speaks
    // for a reload and not for a first look.
    table->numberOfSections();
    source->rows = {3, 4};
    // Has to exist before the reload, since its blocks are what the checks below read.
    UIKit::Testing::AnimationLog log;
    App::reloadDataAnimated(*table);
    // An assertion, not an expectation, because the lines after it index the first block.
    ASSERT_EQ(log.blocks().size(), 1u);
    EXPECT_EQ(log.blocks()[0].kind, UIKit::Testing::AnimationLog::Kind::transition);
    EXPECT_EQ(log.blocks()[0].duration, 0.35);
    EXPECT_EQ(log.blocks()[0].options, UIKit::UIViewAnimationOptions::transitionCrossDissolve());
    EXPECT_EQ(table->numberOfSections(), 2);
    // Runs the work still queued on the main queue while the table and its source are alive.
    Dispatch::MainQueue::drain();
}

} // namespace
