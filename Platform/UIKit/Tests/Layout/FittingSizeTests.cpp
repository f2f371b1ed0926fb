#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Tests/Layout/Support/SizedView.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::NSLayoutConstraint;
using UIKit::UILayoutPriority;
using UIKit::UIView;
using UIKit::make;
using UIKit::Testing::SizedView;
using UIKit::Testing::WrappingTextView;

// A cell: 16 points around a wrapping text of 300 x 20 per line, and a 24-point icon beside it.
struct Cell {
    std::shared_ptr<UIView> cell = make<UIView>(CGRect{0, 0, 320, 44});
    std::shared_ptr<WrappingTextView> text = make<WrappingTextView>(300, 20);
    std::shared_ptr<SizedView> icon = make<SizedView>(CGSize{24, 24});
    Cell() {
        for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{text, icon}) {
            cell->addSubview(view);
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
        }
        NSLayoutConstraint::activate({
            icon->leadingAnchor()->constraintEqualTo(cell->leadingAnchor(), 16),
            icon->topAnchor()->constraintEqualTo(cell->topAnchor(), 16),
            icon->bottomAnchor()->constraintLessThanOrEqualTo(cell->bottomAnchor(), -16),
            text->leadingAnchor()->constraintEqualTo(icon->trailingAnchor(), 8),
            text->trailingAnchor()->constraintEqualTo(cell->trailingAnchor(), -16),
            text->topAnchor()->constraintEqualTo(cell->topAnchor(), 16),
            text->bottomAnchor()->constraintEqualTo(cell->bottomAnchor(), -16),
        });
        icon->setContentCompressionResistancePriority(UILayoutPriority::required(), UIKit::UILayoutConstraintAxis::horizontal);
    }
};

struct FittingCase {
    double width;
    CGSize expected; // text width = width - 64; lines = ceil(300 / text width); at least the icon's 24
};

class CellFitting : public testing::TestWithParam<FittingCase> {};

TEST_P(CellFitting, HoldsTheWidthAndGrowsWithTheText) {
    Cell cell;
    const CGSize size = cell.cell->systemLayoutSizeFitting({GetParam().width, UIView::layoutFittingCompressedSize().height},
                                                           UILayoutPriority::required(),
                                                           UILayoutPriority::fittingSizeLevel());
    EXPECT_EQ(size, GetParam().expected);
    EXPECT_EQ(cell.cell->frame(), (CGRect{0, 0, 320, 44})) << "measuring does not resize the view";
}

INSTANTIATE_TEST_SUITE_P(ThreeWidths, CellFitting,
                         testing::Values(FittingCase{400, {400, 56}},  // 336 wide: one line, the icon is taller
                                         FittingCase{200, {200, 92}},  // 136 wide: three lines
                                         FittingCase{100, {100, 212}}  // 36 wide: nine lines
                                         ));

TEST(FittingSize, CompressedAndExpandedTargetsAtFittingPriority) {
    Cell cell;
    // Compressed: the text keeps its one-line width, so the cell is as small as its content allows.
    EXPECT_EQ(cell.cell->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize()), (CGSize{364, 56}));
    // After measuring, a real pass still lays the cell out at its own frame.
    cell.cell->layoutIfNeeded();
    EXPECT_EQ(cell.text->frame(), (CGRect{48, 16, 320 - 64, 44 - 32}));
}

TEST(FittingSize, AViewWithoutConstraintsTakesTheTarget) {
    auto view = make<UIView>(CGRect{0, 0, 10, 10});
    EXPECT_EQ(view->systemLayoutSizeFitting({50, 60}), (CGSize{50, 60}));
    EXPECT_EQ(view->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize()), (CGSize{0, 0}));
}

} // namespace
