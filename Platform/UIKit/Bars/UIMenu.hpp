/*
 * Builds menu trees whose title, image, options and children are fixed at construction, and
 * searches them for an action by title. Children are held as shared pointers to the common base,
 * so actions and submenus mix in one ordered list and are told apart by dynamic casts. The make
 * functions hand out shared ownership, which lets several holders share one menu.
 */
#pragma once

#include "Platform/UIKit/Bars/UIAction.hpp"
#include "Platform/UIKit/Bars/UIMenuElement.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace UIKit {

struct UIMenuOptionsTag;

// A titled list of actions and submenus, in order.
class UIMenu : public UIMenuElement {
public:
    struct Options : Base::OptionSet<UIMenuOptionsTag, uint64_t> {
        using OptionSet::OptionSet;
        // Lets a plain OptionSet with the same tag convert to Options without a cast.
        constexpr Options(OptionSet set) : OptionSet(set) {}
        static constexpr Options displayInline() { return Options(uint64_t{1} << 0); }
        static constexpr Options destructive() { return Options(uint64_t{1} << 1); }
        // Bit 5, raw value 32; bits 2 to 4 have no name here.
        static constexpr Options singleSelection() { return Options(uint64_t{1} << 5); }
    };

    static std::shared_ptr<UIMenu> make(std::string title, UIImageRef image, Options options,
                                        std::vector<std::shared_ptr<UIMenuElement>> children) {
        return std::make_shared<UIMenu>(std::move(title), std::move(image), options, std::move(children));
    }
    static std::shared_ptr<UIMenu> make(std::vector<std::shared_ptr<UIMenuElement>> children) {
        return make({}, nullptr, Options(), std::move(children));
    }

    Options options() const { return options_; }
    const std::vector<std::shared_ptr<UIMenuElement>>& children() const { return children_; }

    // The first action titled so, depth first through the submenus, that is offered (neither
    // disabled nor hidden); null when there is none.
    std::shared_ptr<UIAction> offeredAction(const std::string& title) const {
        // A submenu is searched where it stands in the list, so its match comes before an action
        // listed after it. A null child fails both casts and is passed over.
        for (const auto& child : children_) {
            if (auto action = std::dynamic_pointer_cast<UIAction>(child)) {
                const Attributes blocked = Attributes::disabled() | Attributes::hidden();
                // One blocked bit is enough to pass over the action, and the search goes on: with
                // a disabled "Copy" followed by a submenu offering "Copy", the submenu's is
                // returned.
                if (action->title() == title && !action->attributes().intersects(blocked)) return action;
            } else if (auto menu = std::dynamic_pointer_cast<UIMenu>(child)) {
                if (auto found = menu->offeredAction(title)) return found;
            }
        }
        return nullptr;
    }

    // Use make.
    UIMenu(std::string title, UIImageRef image, Options options, std::vector<std::shared_ptr<UIMenuElement>> children)
        : UIMenuElement(std::move(title), std::move(image)), options_(options), children_(std::move(children)) {}

private:
    Options options_;
    std::vector<std::shared_ptr<UIMenuElement>> children_;
};

} // namespace UIKit
