#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"

#include <memory>
#include <optional>
#include <string>

namespace UIKit {

class NSLayoutDimension;
class NSLayoutXAxisAnchor;
class NSLayoutYAxisAnchor;
class UIView;

namespace detail {
struct LayoutItem;
struct LayoutItemReference;
struct ViewLayoutAccess;
class LayoutEngine;
} // namespace detail

// A rectangle that takes part in constraints without being a view. A guide placed by constraints
// is added to a view with UIView::addLayoutGuide; a guide the system places (layout margins, safe
// area, a scroll view's frame) is a subclass that answers systemInsets(). Made with
// std::make_shared or UIKit::make. Main thread only.
class UILayoutGuide : public std::enable_shared_from_this<UILayoutGuide> {
public:
    UILayoutGuide();
    virtual ~UILayoutGuide();
    UILayoutGuide(const UILayoutGuide&) = delete;
    UILayoutGuide& operator=(const UILayoutGuide&) = delete;

    std::shared_ptr<UIView> owningView() const { return owningView_.lock(); }
    // The solved rectangle in the owning view's coordinates (zero before any layout).
    CoreGraphics::CGRect layoutFrame() const;
    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    std::shared_ptr<NSLayoutXAxisAnchor> leadingAnchor();
    std::shared_ptr<NSLayoutXAxisAnchor> trailingAnchor();
    std::shared_ptr<NSLayoutXAxisAnchor> leftAnchor();
    std::shared_ptr<NSLayoutXAxisAnchor> rightAnchor();
    std::shared_ptr<NSLayoutXAxisAnchor> centerXAnchor();
    std::shared_ptr<NSLayoutYAxisAnchor> topAnchor();
    std::shared_ptr<NSLayoutYAxisAnchor> bottomAnchor();
    std::shared_ptr<NSLayoutYAxisAnchor> centerYAnchor();
    std::shared_ptr<NSLayoutDimension> widthAnchor();
    std::shared_ptr<NSLayoutDimension> heightAnchor();

    // For a guide the system places: its edges inset from the owning view's edges (the owning
    // view's left and top edges are its coordinates' origin, so insets {y, x, -y, -x} follow a
    // bounds origin). None (the default) for a guide placed by constraints.
    virtual std::optional<UIEdgeInsets> systemInsets() const { return std::nullopt; }
    // Tells the engine that systemInsets() changed; read again before the next solve. The engine
    // also rereads them after the owning view's geometry, margins or safe area change.
    void setNeedsInsetsUpdate();

protected:
    // For a subclass the system attaches to a view without addLayoutGuide (the owning view does
    // not list it in layoutGuides()).
    void attachToOwningView(const std::shared_ptr<UIView>& view);

private:
    friend class UIView;
    friend class detail::LayoutEngine;
    friend struct detail::LayoutItemReference;
    friend struct detail::ViewLayoutAccess;

    detail::LayoutItemReference reference();
    std::weak_ptr<UIView> owningView_;
    std::string identifier_;
    std::unique_ptr<detail::LayoutItem> item_;
};

} // namespace UIKit
