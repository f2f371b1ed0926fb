#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Bars/UIBarButtonItem.hpp"
#include "Platform/UIKit/View/UIResponder.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <any>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace UIKit {
class UIPopoverPresentationController;
} // namespace UIKit

namespace TesselAppBase::detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The object as a U when it is one, else null.
template <class U, class T>
std::shared_ptr<U> objectAs(const std::shared_ptr<T>& object) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<U, Plain>) {
        return std::const_pointer_cast<Plain>(object);
    } else if constexpr (std::is_polymorphic_v<Plain>) {
        return std::dynamic_pointer_cast<U>(std::const_pointer_cast<Plain>(object));
    } else {
        return nullptr;
    }
}

} // namespace TesselAppBase::detail

namespace TesselAppBase::UIPopoverPresentationController {

// Where a popover points to. Equal when the same case with the same objects (identity) and an
// exactly equal rectangle.
class Source {
public:
    struct View {
        std::shared_ptr<UIKit::UIView> view;
        // In the view's coordinates.
        CoreGraphics::CGRect sourceRect;
        bool operator==(const View&) const = default;
    };
    struct BarButtonItem {
        std::shared_ptr<UIKit::UIBarButtonItem> barButtonItem;
        bool operator==(const BarButtonItem&) const = default;
    };

    static Source view(std::shared_ptr<UIKit::UIView> view, const CoreGraphics::CGRect& sourceRect);
    static Source barButtonItem(std::shared_ptr<UIKit::UIBarButtonItem> barButtonItem);

    // A bar button item points at itself (the rectangle ignored); a view at the rectangle, or its
    // bounds without one. Any other sender gives none: a null or unrelated object, a text, a
    // number. Senders are shared objects, a responder (by reference or pointer) as an action hands
    // itself, or a std::any holding a shared view, responder, bar item or bar button item. A bar
    // item by reference or pointer does not compile: it has no shared owner to reach.
    template <class Sender>
    static std::optional<Source> fromSender(const Sender& sender,
                                            std::optional<CoreGraphics::CGRect> sourceRect = std::nullopt);

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }
    bool operator==(const Source&) const = default;

private:
    explicit Source(std::variant<View, BarButtonItem> value) : value_(std::move(value)) {}
    static std::optional<Source> fromObjects(const std::shared_ptr<UIKit::UIBarButtonItem>& barButtonItem,
                                             const std::shared_ptr<UIKit::UIView>& view,
                                             std::optional<CoreGraphics::CGRect> sourceRect);
    static std::optional<Source> fromAny(const std::any& sender, std::optional<CoreGraphics::CGRect> sourceRect);

    std::variant<View, BarButtonItem> value_;
};

template <class Sender>
std::optional<Source> Source::fromSender(const Sender& sender, std::optional<CoreGraphics::CGRect> sourceRect) {
    if constexpr (detail::IsSharedPtr<Sender>::value) {
        return fromObjects(detail::objectAs<UIKit::UIBarButtonItem>(sender), detail::objectAs<UIKit::UIView>(sender),
                           sourceRect);
    } else if constexpr (std::is_pointer_v<Sender> &&
                         std::is_base_of_v<UIKit::UIResponder, std::remove_cv_t<std::remove_pointer_t<Sender>>>) {
        if (!sender) return std::nullopt;
        return fromSender(std::const_pointer_cast<UIKit::UIResponder>(sender->weak_from_this().lock()), sourceRect);
    } else if constexpr (std::is_base_of_v<UIKit::UIResponder, Sender>) {
        // What a control's action hands over: the control itself.
        return fromSender(&sender, sourceRect);
    } else if constexpr (std::is_base_of_v<UIKit::UIBarItem, std::remove_cv_t<std::remove_pointer_t<Sender>>>) {
        static_assert(!std::is_same_v<Sender, Sender>,
                      "a bar item cannot be shared from a reference or pointer: pass its shared_ptr");
        return std::nullopt;
    } else if constexpr (std::is_same_v<Sender, std::any>) {
        return fromAny(sender, sourceRect);
    } else {
        return std::nullopt;
    }
}

} // namespace TesselAppBase::UIPopoverPresentationController

namespace TesselAppBase {

// The controller's anchor: its source view with the source rectangle when it has a source view,
// else its bar button item, else none.
std::optional<UIPopoverPresentationController::Source> source(const UIKit::UIPopoverPresentationController& controller);

// None clears the view, the rectangle (to zero) and the item. A view sets the view and the
// rectangle and leaves the item; an item sets the item and leaves the view and rectangle, so a
// controller that had a view still reads as that view.
void setSource(UIKit::UIPopoverPresentationController& controller,
               const std::optional<UIPopoverPresentationController::Source>& source);

} // namespace TesselAppBase
