#pragma once

#include "Platform/UIKit/Lists/UICollectionReusableView.hpp"

#include <memory>

namespace UIKit {

// An item of a collection view; its content goes in contentView, which follows the cell's size.
class UICollectionViewCell : public UICollectionReusableView {
public:
    UICollectionViewCell();
    explicit UICollectionViewCell(const CoreGraphics::CGRect& frame);
    ~UICollectionViewCell() override;

    const std::shared_ptr<UIView>& contentView() const { return contentView_; }

    bool isSelected() const { return selected_; }
    // Overridable to show the state; an override calls the base.
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

protected:
    void setUp() override;

private:
    std::shared_ptr<UIView> contentView_;
    bool selected_ = false;
    bool highlighted_ = false;
};

} // namespace UIKit
