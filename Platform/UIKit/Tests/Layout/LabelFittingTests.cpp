/*
 * Checks a real UILabel inside Auto Layout, both when a container is measured and when a row is
 * laid out. Expected values come from the label's own sizeThatFits and intrinsicContentSize, so
 * the tests hold whatever the font's metrics are. The first test measures a cell without laying it
 * out, while the second lays out a row, adds a constraint and lays it out again.
 */
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::NSLayoutConstraint;
using UIKit::UILabel;
using UIKit::UILayoutPriority;
using UIKit::UIView;
using UIKit::make;

// A cell whose only content is a wrapping label 16 points in from every edge: its fitted height
// is the label's own measurement at the width left to it, plus the insets.
TEST(LabelFitting, ACellWithAWrappingLabelGrowsAsItNarrows) {
    auto cell = make<UIView>(CGRect{0, 0, 320, 44});
    auto label = make<UILabel>();
    // Zero lifts the limit on lines, which lets the height grow as the width shrinks.
    label->setNumberOfLines(0);
    label->setFont(UIKit::UIFont::systemFont(17));
    label->setText("A bowl of lentil soup with lemon, cumin and a handful of fresh coriander leaves on top");
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    cell->addSubview(label);
    // Constants are added to the cell's edge, so the trailing and bottom insets are negative: in a
    // cell 320 wide the label runs from 16 to 304 and has 288 points for its text.
    NSLayoutConstraint::activate({
        label->leadingAnchor()->constraintEqualTo(cell->leadingAnchor(), 16),
        label->trailingAnchor()->constraintEqualTo(cell->trailingAnchor(), -16),
        label->topAnchor()->constraintEqualTo(cell->topAnchor(), 16),
        label->bottomAnchor()->constraintEqualTo(cell->bottomAnchor(), -16),
    });

    CGFloat previousHeight = 0;
    // The widths must go from wide to narrow, since each height is compared with the one before
    // it.
    for (const CGFloat width : {600.0, 320.0, 200.0}) {
        SCOPED_TRACE(width);
        // The width is required and so comes back exactly, while the small target height has a low
        // priority and yields to what the label needs.
        const CGSize fitted = cell->systemLayoutSizeFitting({width, UIView::layoutFittingCompressedSize().height},
                                                            UILayoutPriority::required(),
                                                            UILayoutPriority::fittingSizeLevel());
        // The height of a million points is in effect no limit, so the label reports what its text
        // takes at this width.
        const CGSize text = label->sizeThatFits({width - 32, CGFloat(1e6)});
        EXPECT_EQ(fitted.width, width);
        EXPECT_NEAR(fitted.height, text.height + 32, 0.5);
        EXPECT_GT(fitted.height, previousHeight) << "a narrower cell wraps into more lines";
        previousHeight = fitted.height;
    }
    EXPECT_EQ(cell->frame(), (CGRect{0, 0, 320, 44})) << "measuring does not resize the cell";
}

// A one-line label in a row with a neighbour that hugs less (249): the label keeps its text's
// width and the neighbour takes the rest; a required width below the text's width squeezes it.
TEST(LabelFitting, TheLabelsHuggingAndCompressionAgainstItsNeighbours) {
    auto row = make<UIView>(CGRect{0, 0, 300, 44});
    auto label = make<UILabel>();
    label->setText("Lentil soup");
    auto neighbour = make<UIView>();
    neighbour->setContentHuggingPriority(UILayoutPriority(249), UIKit::UILayoutConstraintAxis::horizontal);
    // The element type is spelled out because the two pointers differ in type, and a plain braced
    // list could not deduce a common one.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{label, neighbour}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        row->addSubview(view);
    }
    NSLayoutConstraint::activate({
        label->leadingAnchor()->constraintEqualTo(row->leadingAnchor()),
        label->topAnchor()->constraintEqualTo(row->topAnchor()),
        neighbour->leadingAnchor()->constraintEqualTo(label->trailingAnchor()),
        neighbour->trailingAnchor()->constraintEqualTo(row->trailingAnchor()),
        neighbour->topAnchor()->constraintEqualTo(row->topAnchor()),
        neighbour->heightAnchor()->constraintEqualToConstant(10),
    });
    row->layoutIfNeeded();
    const CGFloat textWidth = label->intrinsicContentSize().width;
    // The squeeze below needs text wider than 40 points; with narrower text the same constraint
    // would stretch the label instead.
    ASSERT_GT(textWidth, 40);
    EXPECT_EQ(label->frame().size.width, textWidth);
    EXPECT_EQ(neighbour->frame(), (CGRect{textWidth, 0, 300 - textWidth, 10}));

    // The earlier constraints stay active, so the neighbour's leading edge follows the label to 40
    // and its width becomes 300 - 40 = 260.
    NSLayoutConstraint::activate({label->widthAnchor()->constraintEqualToConstant(40)});
    row->layoutIfNeeded();
    EXPECT_EQ(label->frame().size.width, 40);
    EXPECT_EQ(neighbour->frame(), (CGRect{40, 0, 260, 10}));
}

} // namespace
