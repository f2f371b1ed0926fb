#pragma once

#include <memory>

namespace UIKit {

class UIView;

// Behaviour attached to a view (the platform's UIInteraction protocol). The view keeps its
// interactions; an interaction knows its view weakly.
class UIInteraction {
public:
    UIInteraction() = default;
    virtual ~UIInteraction() = default;
    UIInteraction(const UIInteraction&) = delete;
    UIInteraction& operator=(const UIInteraction&) = delete;

    std::shared_ptr<UIView> view() const { return view_.lock(); }

    // Called by UIView::addInteraction / removeInteraction (none when removed).
    virtual void willMove(const std::shared_ptr<UIView>& view) { (void)view; }
    virtual void didMove(const std::shared_ptr<UIView>& view) { view_ = view; }

private:
    std::weak_ptr<UIView> view_;
};

} // namespace UIKit
