#pragma once

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <memory>

namespace ListTesting {

// A box that fills `host` edge to edge and is as tall as its height constraint says: the content
// of a self-sized row, header or item.
class ContentBox {
public:
    explicit ContentBox(UIKit::UIView& host) : box_(UIKit::make<UIKit::UIView>()) {
        box_->setTranslatesAutoresizingMaskIntoConstraints(false);
        host.addSubview(box_);
        height_ = box_->heightAnchor()->constraintEqualToConstant(10);
        // Below required, as list content is built, so that a new height does not fight the
        // host's current one before the list measures it again.
        auto bottom = box_->bottomAnchor()->constraintEqualTo(host.bottomAnchor());
        bottom->setPriority(UIKit::UILayoutPriority(999));
        UIKit::NSLayoutConstraint::activate({
            box_->topAnchor()->constraintEqualTo(host.topAnchor()),
            bottom,
            box_->leadingAnchor()->constraintEqualTo(host.leadingAnchor()),
            box_->trailingAnchor()->constraintEqualTo(host.trailingAnchor()),
            height_,
        });
    }

    void setHeight(double height) { height_->setConstant(height); }
    const std::shared_ptr<UIKit::UIView>& view() const { return box_; }

private:
    std::shared_ptr<UIKit::UIView> box_;
    std::shared_ptr<UIKit::NSLayoutConstraint> height_;
};

} // namespace ListTesting
