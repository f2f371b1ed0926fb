#pragma once

#include "Platform/UIKit/Layout/Detail/LayoutItemReference.hpp"
#include "Platform/UIKit/Layout/Solver/Constraint.hpp"
#include "Platform/UIKit/View/UILayoutPriority.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UIKit {

class NSLayoutAnchor;
class UIView;

namespace detail {
class LayoutEngine;
} // namespace detail

// `firstItem.firstAttribute relation multiplier * secondItem.secondAttribute + constant` at a
// priority. Made by the anchors (NSLayoutAnchor and its subclasses); inactive until activated.
// While active, the nearest common ancestor of its items holds it (UIView::constraints()); the
// constraint refers to its items weakly. Main thread only.
class NSLayoutConstraint : public std::enable_shared_from_this<NSLayoutConstraint> {
public:
    // The platform's raw values.
    enum class Attribute : int64_t {
        notAnAttribute = 0,
        left = 1,
        right = 2,
        top = 3,
        bottom = 4,
        leading = 5,
        trailing = 6,
        width = 7,
        height = 8,
        centerX = 9,
        centerY = 10,
        lastBaseline = 11,
        firstBaseline = 12,
    };
    enum class Relation : int64_t { lessThanOrEqual = -1, equal = 0, greaterThanOrEqual = 1 };

    ~NSLayoutConstraint();
    NSLayoutConstraint(const NSLayoutConstraint&) = delete;
    NSLayoutConstraint& operator=(const NSLayoutConstraint&) = delete;

    // Activating a constraint between items with no common ancestor is a precondition failure.
    static void activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    bool isActive() const { return active_; }
    void setActive(bool active);

    // A change of an active constraint's constant is an incremental edit of the solved layout.
    // A non-finite constant is a precondition failure and leaves the constant as it was.
    double constant() const { return constant_; }
    void setConstant(double constant);
    // Priorities are clamped to 1...1000. Changing an active constraint between required and
    // optional is refused (a precondition failure), as the platform does.
    UILayoutPriority priority() const { return priority_; }
    void setPriority(UILayoutPriority priority);
    double multiplier() const { return multiplier_; }
    const std::optional<std::string>& identifier() const { return identifier_; }
    void setIdentifier(std::optional<std::string> identifier) { identifier_ = std::move(identifier); }

    Attribute firstAttribute() const { return firstAttribute_; }
    Attribute secondAttribute() const { return secondAttribute_; }
    Relation relation() const { return relation_; }
    std::shared_ptr<NSLayoutAnchor> firstAnchor() const;
    // None for a constraint against a constant.
    std::shared_ptr<NSLayoutAnchor> secondAnchor() const;

    // `<NSLayoutConstraint:0x… 'id' UIView:0x….width == 100 (active)>`.
    std::string debugDescription() const;

private:
    friend class NSLayoutAnchor;
    friend class detail::LayoutEngine;
    struct Private {};

public:
    // Made by the anchors only.
    NSLayoutConstraint(Private, detail::LayoutItemReference first, Attribute firstAttribute, Relation relation,
                       detail::LayoutItemReference second, Attribute secondAttribute, double multiplier,
                       double constant);

private:
    detail::LayoutItemReference first_;
    detail::LayoutItemReference second_; // both empty against a constant
    Attribute firstAttribute_;
    Attribute secondAttribute_;
    Relation relation_;
    double multiplier_;
    double constant_;
    UILayoutPriority priority_ = UILayoutPriority::required();
    std::optional<std::string> identifier_;
    bool active_ = false;
    // While active: the view that holds it, and what the solver holds for it.
    std::weak_ptr<UIView> holder_;
    std::optional<Layout::Constraint> solverConstraint_;
    bool broken_ = false;   // required, but conflicting: held at 999
    bool mirrored_ = false; // built for a right-to-left first item
    bool conflictLogged_ = false;
};

} // namespace UIKit
