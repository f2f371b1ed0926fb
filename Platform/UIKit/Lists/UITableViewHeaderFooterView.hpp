#pragma once

#include "Platform/UIKit/View/UIView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace UIKit {

namespace detail {
template <class View>
class ReuseQueue;
}

// A section header or footer of a table, reused like a cell; its content goes in contentView.
class UITableViewHeaderFooterView : public UIView {
public:
    UITableViewHeaderFooterView();
    explicit UITableViewHeaderFooterView(const CoreGraphics::CGRect& frame);
    ~UITableViewHeaderFooterView() override;

    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }

    virtual void prepareForReuse() {}

protected:
    void setUp() override;

private:
    template <class View>
    friend class detail::ReuseQueue;

    std::shared_ptr<UIView> contentView_;
    std::optional<std::string> reuseIdentifier_;
};

} // namespace UIKit
