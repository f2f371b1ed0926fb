/*
 * Takes over a UIKit colour, with a non-null one as the precondition.
 */
#include "Platform/DeclarativeUI/Color.hpp"

#include "Platform/Base/Assertions.hpp"

namespace DeclarativeUI {

Color::Color(UIKit::UIColorRef color) : color_(std::move(color)) {
    // The check reads the member because the parameter has already been moved from.
    Base::precondition(color_ != nullptr, "DeclarativeUI::Color needs a colour");
}

} // namespace DeclarativeUI
