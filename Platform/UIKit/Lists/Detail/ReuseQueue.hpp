#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace UIKit::detail {

// The registered factories of a list and the views waiting to be reused, per reuse identifier.
// A view that leaves the screen goes back under its own identifier; a dequeue takes the most
// recent one (prepared for reuse) before it builds another.
template <class View>
class ReuseQueue {
public:
    using Factory = std::function<std::shared_ptr<View>()>;

    // A new factory replaces the old one and drops the views the old one built.
    void registerFactory(Factory factory, std::string identifier) {
        Slot& slot = slots_[std::move(identifier)];
        slot.factory = std::move(factory);
        slot.waiting.clear();
    }

    bool isRegistered(std::string_view identifier) const {
        const auto found = slots_.find(identifier);
        return found != slots_.end() && found->second.factory;
    }

    // A waiting view after its prepareForReuse, else a new one; none when nothing is registered
    // under the identifier (or its factory built nothing).
    std::shared_ptr<View> dequeue(std::string_view identifier) {
        const auto found = slots_.find(identifier);
        if (found == slots_.end() || !found->second.factory) return nullptr;
        Slot& slot = found->second;
        if (!slot.waiting.empty()) {
            std::shared_ptr<View> view = std::move(slot.waiting.back());
            slot.waiting.pop_back();
            view->prepareForReuse();
            return view;
        }
        std::shared_ptr<View> view = slot.factory();
        if (view) view->reuseIdentifier_ = found->first;
        return view;
    }

    // Views without an identifier, or whose identifier has no factory any more, are dropped.
    void enqueue(std::shared_ptr<View> view) {
        if (!view || !view->reuseIdentifier_) return;
        const auto found = slots_.find(*view->reuseIdentifier_);
        if (found == slots_.end() || !found->second.factory) return;
        found->second.waiting.push_back(std::move(view));
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    struct Slot {
        Factory factory;
        std::vector<std::shared_ptr<View>> waiting;
    };

    std::unordered_map<std::string, Slot, Hash, std::equal_to<>> slots_;
};

} // namespace UIKit::detail
