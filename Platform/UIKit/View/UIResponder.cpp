#include "Platform/UIKit/View/UIResponder.hpp"

#include "Platform/UIKit/View/KeyWindow.hpp"
#include "Platform/UIKit/View/UIActionResponder.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "Platform/UIKit/View/ViewKeyboardSeam.hpp"

#include <unordered_map>
#include <utility>

namespace UIKit {

namespace {

std::unordered_map<Selector, UIResponder::SharedAction>& sharedActions() {
    static std::unordered_map<Selector, UIResponder::SharedAction> actions;
    return actions;
}

const UIResponder::SharedAction* sharedAction(const Selector& action) {
    const auto& actions = sharedActions();
    const auto found = actions.find(action);
    return found == actions.end() ? nullptr : &found->second;
}

// The first responder along the chain from `start` (included) that answers the action; each step
// is held, so that the walk survives a responder released on the way.
std::shared_ptr<UIResponder> walkForTarget(UIResponder& start, const Selector& action, UIResponder* sender) {
    std::shared_ptr<UIResponder> held = start.weak_from_this().lock();
    const bool shared = sharedAction(action) != nullptr;
    for (UIResponder* cursor = &start; cursor;) {
        if (held && (shared || cursor->canPerformAction(action, sender))) return held;
        held = cursor->next();
        cursor = held.get();
    }
    return nullptr;
}

// Set while endEditing with force resigns: the base then resigns whatever the responder says.
bool& resigningByForce() {
    static bool forced = false;
    return forced;
}

// Set while a responder takes over from the current one: the keyboard follows once the new one
// is first, not in between.
bool& takingOver() {
    static bool over = false;
    return over;
}

// Sets a flag for the lifetime of the scope, putting back what it was.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), previous_(std::exchange(flag, true)) {}
    ~FlagScope() { flag_ = previous_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool previous_;
};

} // namespace

void UIResponder::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    if (auto next = this->next()) next->touchesBegan(touches, event);
}

void UIResponder::touchesMoved(const UITouchSet& touches, const UIEvent* event) {
    if (auto next = this->next()) next->touchesMoved(touches, event);
}

void UIResponder::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    if (auto next = this->next()) next->touchesEnded(touches, event);
}

void UIResponder::touchesCancelled(const UITouchSet& touches, const UIEvent* event) {
    if (auto next = this->next()) next->touchesCancelled(touches, event);
}

// MARK: First responder

std::shared_ptr<UIWindow> UIResponder::responderWindow() const {
    if (auto* window = dynamic_cast<const UIWindow*>(this)) {
        return std::static_pointer_cast<UIWindow>(const_cast<UIWindow*>(window)->shared_from_this());
    }
    for (std::shared_ptr<UIResponder> cursor = next(); cursor; cursor = cursor->next()) {
        if (auto window = std::dynamic_pointer_cast<UIWindow>(cursor)) return window;
    }
    return nullptr;
}

bool UIResponder::isFirstResponder() const {
    const auto window = responderWindow();
    return window && window->firstResponder().get() == this;
}

bool UIResponder::becomeFirstResponder() {
    if (!canBecomeFirstResponder()) return false;
    const auto window = responderWindow();
    if (!window) return false;
    const auto current = window->firstResponder();
    if (current.get() == this) return true;
    if (current) {
        const FlagScope over(takingOver());
        if (!current->resignFirstResponder()) return false;
    }
    window->firstResponder_ = weak_from_this();
    const std::shared_ptr<UIResponder> held = weak_from_this().lock();
    didBecomeFirstResponder();
    if (!takingOver()) detail::keyboardFirstResponderDidChange(*window);
    return true;
}

bool UIResponder::resignFirstResponder() {
    if (!resigningByForce() && !canResignFirstResponder()) return false;
    if (const auto window = responderWindow(); window && window->firstResponder().get() == this) {
        loseFirstResponder(*window);
    }
    return true;
}

void UIResponder::loseFirstResponder(UIWindow& window) {
    const std::shared_ptr<UIResponder> held = weak_from_this().lock();
    window.firstResponder_.reset();
    didResignFirstResponder();
    if (!takingOver()) detail::keyboardFirstResponderDidChange(window);
}

bool UIResponder::resign(UIResponder& responder, bool force) {
    if (!force) return responder.resignFirstResponder();
    const std::shared_ptr<UIResponder> held = responder.weak_from_this().lock();
    {
        const FlagScope forcing(resigningByForce());
        responder.resignFirstResponder();
    }
    // An override that keeps the status anyway loses it.
    if (const auto window = responder.responderWindow(); window && window->firstResponder().get() == &responder) {
        responder.loseFirstResponder(*window);
    }
    return true;
}

// MARK: Actions

bool UIResponder::canPerformAction(const Selector& action, UIResponder* sender) const {
    // A responder that mixes UIActionResponder in answers through it.
    if (const auto* receiver = dynamic_cast<const UIActionResponder*>(this); receiver && receiver->canPerformAction(action, sender)) {
        return true;
    }
    return sharedAction(action) != nullptr;
}

std::shared_ptr<UIResponder> UIResponder::targetForAction(const Selector& action, UIResponder* sender) {
    return walkForTarget(*this, action, sender);
}

bool UIResponder::performActionIfAble(const Selector& action, UIResponder* sender, const UIEvent* event) {
    // Held, so that the receiver stays alive while it performs.
    const std::shared_ptr<UIResponder> held = weak_from_this().lock();
    if (auto* receiver = dynamic_cast<UIActionResponder*>(this); receiver && receiver->canPerformAction(action, sender)) {
        receiver->performAction(action, sender, event);
        return true;
    }
    if (const SharedAction* shared = sharedAction(action)) {
        // Copied: the action may register others while it runs.
        const SharedAction perform = *shared;
        perform(*this, sender, event);
        return true;
    }
    return false;
}

bool UIResponder::sendActionToFirstResponder(const Selector& action, UIResponder* sender, const UIEvent* event) {
    std::shared_ptr<UIWindow> window = sender ? sender->responderWindow() : nullptr;
    if (!window) window = detail::keyWindow();
    if (const auto first = window ? window->firstResponder() : nullptr) {
        if (const auto target = first->targetForAction(action, sender)) return target->performActionIfAble(action, sender, event);
    }
    // Nobody on the first responder's chain (or no first responder): the sender's chain.
    if (sender) {
        if (const auto target = sender->targetForAction(action, sender)) return target->performActionIfAble(action, sender, event);
    }
    return false;
}

void UIResponder::registerSharedAction(const Selector& action, SharedAction perform) {
    if (perform) {
        sharedActions()[action] = std::move(perform);
    } else {
        sharedActions().erase(action);
    }
}

} // namespace UIKit
