#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/View/UILayoutConstraintAxis.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <cfloat>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace UIKit {

// Lays out its arranged subviews in a row or column with constraints it owns: leading to
// trailing (right to left in a right-to-left layout) or top to bottom. Hidden arranged views take
// no space. The constraints are rebuilt on the next layout pass after any change.
class UIStackView : public UIView {
public:
    // The platform's raw values; top and leading, bottom and trailing are the same value.
    enum class Alignment : int64_t { fill = 0, leading = 1, top = 1, center = 3, trailing = 4, bottom = 4 };
    enum class Distribution : int64_t { fill = 0, fillEqually = 1, equalSpacing = 3 };

    // customSpacing(after:) of a view without its own spacing.
    static constexpr CoreGraphics::CGFloat spacingUseDefault = FLT_MAX;

    UIStackView();
    explicit UIStackView(const CoreGraphics::CGRect& frame);
    explicit UIStackView(std::vector<std::shared_ptr<UIView>> arrangedSubviews);

    UILayoutConstraintAxis axis() const { return axis_; }
    void setAxis(UILayoutConstraintAxis axis);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution);
    // Between neighbours; with equalSpacing, the least space between them.
    CoreGraphics::CGFloat spacing() const { return spacing_; }
    void setSpacing(CoreGraphics::CGFloat spacing);
    void setCustomSpacing(CoreGraphics::CGFloat spacing, const std::shared_ptr<UIView>& afterView);
    CoreGraphics::CGFloat customSpacing(const std::shared_ptr<UIView>& afterView) const;
    bool isLayoutMarginsRelativeArrangement() const { return layoutMarginsRelative_; }
    void setLayoutMarginsRelativeArrangement(bool relative);

    const std::vector<std::shared_ptr<UIView>>& arrangedSubviews() const { return arranged_; }
    // Also adds the view as a subview (when it is not one) and turns off its autoresizing-mask
    // translation.
    void addArrangedSubview(const std::shared_ptr<UIView>& view);
    void insertArrangedSubview(const std::shared_ptr<UIView>& view, size_t index);
    // The view stays a subview; removing it from its superview removes it from the arrangement too.
    void removeArrangedSubview(const std::shared_ptr<UIView>& view);

    void updateConstraints() override;
    void willRemoveSubview(const std::shared_ptr<UIView>& subview) override;

    // An arranged view was hidden or shown (the constraint layer tells).
    void arrangedSubviewVisibilityDidChange() { invalidateArrangement(); }

protected:
    void setUp() override;

private:
    void invalidateArrangement();
    void rebuild();

    UILayoutConstraintAxis axis_ = UILayoutConstraintAxis::horizontal;
    Alignment alignment_ = Alignment::fill;
    Distribution distribution_ = Distribution::fill;
    CoreGraphics::CGFloat spacing_ = 0;
    bool layoutMarginsRelative_ = false;
    bool needsRebuild_ = false;
    std::vector<std::shared_ptr<UIView>> arranged_;
    std::vector<std::pair<const UIView*, CoreGraphics::CGFloat>> customSpacings_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> owned_;
    std::vector<std::shared_ptr<UILayoutGuide>> spacers_;
};

} // namespace UIKit
