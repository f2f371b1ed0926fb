#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace UIKit {

class UIControl;

namespace detail {
class AlertActionButton;
}

// A button of an alert controller. Made with UIAlertAction::make; its handler gets the action
// once, after the alert was dismissed by a tap on its button.
class UIAlertAction {
public:
    enum class Style : std::uint8_t { default_, cancel, destructive };
    using Handler = std::function<void(UIAlertAction&)>;

    static std::shared_ptr<UIAlertAction> make(std::optional<std::string> title, Style style, Handler handler = nullptr) {
        return std::make_shared<UIAlertAction>(std::move(title), style, std::move(handler));
    }

    // Use make.
    UIAlertAction(std::optional<std::string> title, Style style, Handler handler)
        : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}
    UIAlertAction(const UIAlertAction&) = delete;
    UIAlertAction& operator=(const UIAlertAction&) = delete;

    const std::optional<std::string>& title() const { return title_; }
    Style style() const { return style_; }
    // A disabled action's button shows so and does not react to touches.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    const Handler& handler() const { return handler_; }

private:
    friend class detail::AlertActionButton;

    std::optional<std::string> title_;
    Style style_;
    Handler handler_;
    bool enabled_ = true;
    // The buttons that show the action, one in each alert that has it; they follow isEnabled.
    std::vector<std::weak_ptr<UIControl>> buttons_;
};

} // namespace UIKit
