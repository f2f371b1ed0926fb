#pragma once

#include "Platform/UIKit/Color/UIColor.hpp"

namespace DeclarativeUI {

// The declarative framework's colour: a wrapper of a UIKit colour, kept as given (a dynamic colour
// stays dynamic and resolves where it is drawn).
class Color {
public:
    // Color(_ color: UIColor). A null colour is a programming error.
    explicit Color(UIKit::UIColorRef color);

    const UIKit::UIColorRef& uiColor() const { return color_; }

    // The wrapped colours are equal (UIKit::equal).
    friend bool operator==(const Color& a, const Color& b) { return UIKit::equal(a.color_, b.color_); }

private:
    UIKit::UIColorRef color_;
};

} // namespace DeclarativeUI
