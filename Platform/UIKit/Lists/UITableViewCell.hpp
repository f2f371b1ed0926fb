#pragma once

#include "Platform/UIKit/View/UIView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace UIKit {

namespace detail {
template <class View>
class ReuseQueue;
}

// A row of a table: its content goes in contentView, which the table sizes with the row (and,
// for self-sized rows, measures with its constraints). Built by the class a table registers
// for a reuse identifier; reused for other rows once it scrolls away.
class UITableViewCell : public UIView {
public:
    enum class SelectionStyle : uint8_t { none, blue, gray, default_ };

    UITableViewCell();
    explicit UITableViewCell(const CoreGraphics::CGRect& frame);
    ~UITableViewCell() override;

    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    // The identifier the cell was registered under; none for a cell built by hand.
    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }

    SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style) { selectionStyle_ = style; }

    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { setSelected(selected, false); }
    // Overridable to show the state; an override calls the base.
    virtual void setSelected(bool selected, bool animated);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { setHighlighted(highlighted, false); }
    virtual void setHighlighted(bool highlighted, bool animated);

    // Called when the table hands the cell out again, before the data source configures it.
    virtual void prepareForReuse() {}

protected:
    void setUp() override;

private:
    template <class View>
    friend class detail::ReuseQueue;

    std::shared_ptr<UIView> contentView_;
    std::optional<std::string> reuseIdentifier_;
    SelectionStyle selectionStyle_ = SelectionStyle::default_;
    bool selected_ = false;
    bool highlighted_ = false;
};

} // namespace UIKit
