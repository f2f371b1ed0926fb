/*
 * Turns action senders of many static types into one popover anchor value, and copies that value
 * to and from a UIKit popover controller. A std::any is unpacked in fromAny and goes through the
 * fromSender template, whose casts end in fromObjects, where the anchor is chosen. The free
 * functions source and setSource then read and write the anchor on the controller.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIPopoverPresentationController+Source.hpp"

#include "Platform/UIKit/Alerts/UIPopoverPresentationController.hpp"
#include "Platform/UIKit/Bars/UIBarItem.hpp"

namespace TesselAppBase::UIPopoverPresentationController {

Source Source::view(std::shared_ptr<UIKit::UIView> view, const CoreGraphics::CGRect& sourceRect) {
    return Source(View{std::move(view), sourceRect});
}

Source Source::barButtonItem(std::shared_ptr<UIKit::UIBarButtonItem> barButtonItem) {
    return Source(BarButtonItem{std::move(barButtonItem)});
}

// The bar button item is tested first, so it wins if both pointers are set. With only a view and
// no rectangle, a view with bounds (0, 0, 100, 40) is anchored at exactly that rectangle.
std::optional<Source> Source::fromObjects(const std::shared_ptr<UIKit::UIBarButtonItem>& barButtonItem,
                                          const std::shared_ptr<UIKit::UIView>& view,
                                          std::optional<CoreGraphics::CGRect> sourceRect) {
    if (barButtonItem) return Source::barButtonItem(barButtonItem);
    if (view) return Source::view(view, sourceRect.value_or(view->bounds()));
    return std::nullopt;
}

std::optional<Source> Source::fromAny(const std::any& sender, std::optional<CoreGraphics::CGRect> sourceRect) {
    // any_cast matches the stored type exactly, with no step from derived to base, so each shared
    // pointer type needs its own test. A std::any holding a shared pointer to a UIView subclass
    // matches none of them and gives none.
    if (const auto* item = std::any_cast<std::shared_ptr<UIKit::UIBarButtonItem>>(&sender)) {
        return fromSender(*item, sourceRect);
    }
    if (const auto* item = std::any_cast<std::shared_ptr<UIKit::UIBarItem>>(&sender)) {
        // The static type says only bar item; the dynamic cast behind fromSender finds out whether
        // it is a bar button item.
        return fromSender(*item, sourceRect);
    }
    if (const auto* view = std::any_cast<std::shared_ptr<UIKit::UIView>>(&sender)) {
        return fromSender(*view, sourceRect);
    }
    if (const auto* responder = std::any_cast<std::shared_ptr<UIKit::UIResponder>>(&sender)) {
        return fromSender(*responder, sourceRect);
    }
    return std::nullopt;
}

} // namespace TesselAppBase::UIPopoverPresentationController

namespace TesselAppBase {

std::optional<UIPopoverPresentationController::Source> source(const UIKit::UIPopoverPresentationController& controller) {
    using Source = UIPopoverPresentationController::Source;
    // The view comes first here, the reverse of fromObjects.
    if (const auto& view = controller.sourceView()) return Source::view(view, controller.sourceRect());
    if (const auto& item = controller.barButtonItem()) return Source::barButtonItem(item);
    return std::nullopt;
}

void setSource(UIKit::UIPopoverPresentationController& controller,
               const std::optional<UIPopoverPresentationController::Source>& source) {
    using Source = UIPopoverPresentationController::Source;
    if (!source) {
        controller.setSourceView(nullptr);
        controller.setSourceRect(CoreGraphics::CGRect{});
        controller.setBarButtonItem(nullptr);
    } else if (const auto* item = source->as<Source::BarButtonItem>()) {
        controller.setBarButtonItem(item->barButtonItem);
    } else if (const auto* view = source->as<Source::View>()) {
        controller.setSourceView(view->view);
        controller.setSourceRect(view->sourceRect);
    }
}

} // namespace TesselAppBase
