#pragma once

#include "Platform/UIKit/Geometry/NSDirectionalEdgeInsets.hpp"

#include <variant>

namespace LumoCore::LumoButtonTypes {

// How a button's content is inset: the same insets whatever it shows, or insets that the layout
// model picks from the content (LayoutState::calculatePreferredContentViewInsets).
class ContentInsetStyle {
public:
    struct Fixed {
        UIKit::NSDirectionalEdgeInsets insets;
        friend constexpr bool operator==(const Fixed&, const Fixed&) = default;
    };
    struct Contextual {
        friend constexpr bool operator==(const Contextual&, const Contextual&) = default;
    };

    static constexpr ContentInsetStyle fixed(UIKit::NSDirectionalEdgeInsets insets) {
        return ContentInsetStyle(Fixed{insets});
    }
    static constexpr ContentInsetStyle contextual() { return ContentInsetStyle(Contextual{}); }

    template <class Case>
    constexpr bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    constexpr const Case* as() const {
        return std::get_if<Case>(&value_);
    }

    // Contextual equals only contextual; fixed styles compare their four insets.
    friend constexpr bool operator==(const ContentInsetStyle&, const ContentInsetStyle&) = default;

private:
    constexpr explicit ContentInsetStyle(Fixed value) : value_(value) {}
    constexpr explicit ContentInsetStyle(Contextual value) : value_(value) {}

    std::variant<Fixed, Contextual> value_;
};

} // namespace LumoCore::LumoButtonTypes
