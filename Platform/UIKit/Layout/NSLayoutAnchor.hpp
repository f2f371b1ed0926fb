#pragma once

#include "Platform/UIKit/Layout/Detail/LayoutItemReference.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"

#include <memory>
#include <string>

namespace UIKit {

class NSLayoutAnchor;
class UILayoutGuide;
class UIView;

namespace detail {
// A constraint between any two anchors of one kind, for code that picks anchors by axis (the
// stack view).
std::shared_ptr<NSLayoutConstraint> relateAnchors(const NSLayoutAnchor& first, NSLayoutConstraint::Relation relation,
                                                  const NSLayoutAnchor* second, double constant);
} // namespace detail

// One attribute of a view or layout guide; the typed subclasses make constraints from it.
class NSLayoutAnchor {
public:
    NSLayoutAnchor(detail::LayoutItemReference item, NSLayoutConstraint::Attribute attribute)
        : item_(std::move(item)), attribute_(attribute) {}
    virtual ~NSLayoutAnchor() = default;

    NSLayoutConstraint::Attribute attribute() const { return attribute_; }
    // The view the anchor belongs to (none for a guide's anchor, or when the view is gone).
    std::shared_ptr<UIView> view() const { return item_.view.lock(); }
    std::shared_ptr<UILayoutGuide> guide() const { return item_.guide.lock(); }
    const detail::LayoutItemReference& item() const { return item_; }

    // `"UIView:0x….leading"`.
    std::string debugDescription() const;

protected:
    friend std::shared_ptr<NSLayoutConstraint> detail::relateAnchors(const NSLayoutAnchor&, NSLayoutConstraint::Relation,
                                                                      const NSLayoutAnchor*, double);
    std::shared_ptr<NSLayoutConstraint> make(NSLayoutConstraint::Relation relation, const NSLayoutAnchor* other,
                                             double multiplier, double constant) const;

private:
    detail::LayoutItemReference item_;
    NSLayoutConstraint::Attribute attribute_;
};

} // namespace UIKit
