/*
 * Lets a test read and press an alert as shown on screen. Texts come from the alert's whole
 * window, are narrowed to the alert's view and sorted into reading order; the text list and the
 * button lookup both use that result, while tapping goes through the alert's actions instead.
 */
#include "Platform/UIKit/Testing/AlertTesting.hpp"

#include "Platform/UIKit/Alerts/UIAlertController.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Testing/ScreenReading.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>
#include <cmath>

namespace UIKit::Testing {

namespace {

// The visible texts inside the alert's view, in reading order.
std::vector<VisibleText> alertTexts(const UIAlertController& alert) {
    // Asking only for a loaded view keeps a mere query from loading it.
    const auto view = alert.viewIfLoaded();
    const auto window = view ? view->window() : nullptr;
    if (!window) return {};
    std::vector<VisibleText> found = visibleTexts(*window);
    std::erase_if(found, [&view](const VisibleText& text) { return !text.view->isDescendant(*view); });
    std::stable_sort(found.begin(), found.end(), [](const VisibleText& a, const VisibleText& b) {
        // Tops less than half a point apart count as one line: 100.0 and 100.3 are ordered by
        // their left edges.
        if (std::abs(a.frame.minY() - b.frame.minY()) >= 0.5) return a.frame.minY() < b.frame.minY();
        return a.frame.minX() < b.frame.minX();
    });
    return found;
}

} // namespace

bool tapAlertAction(UIAlertController& alert, const std::string& title) {
    for (const auto& action : alert.actions()) {
        if (action->title() == title && action->isEnabled()) return alert.tapAction(action);
    }
    return false;
}

std::vector<std::string> visibleAlertTexts(const UIAlertController& alert) {
    std::vector<std::string> texts;
    for (const VisibleText& text : alertTexts(alert)) texts.push_back(text.text);
    return texts;
}

std::optional<CoreGraphics::CGRect> alertButtonFrame(const UIAlertController& alert, const std::string& title) {
    for (const VisibleText& text : alertTexts(alert)) {
        if (text.text != title) continue;
        // A match whose direct superview is no control, such as a message worded like the button,
        // is passed over and the search goes on.
        if (const auto button = std::dynamic_pointer_cast<UIControl>(text.view->superview())) return visibleFrame(*button);
    }
    return std::nullopt;
}

} // namespace UIKit::Testing
