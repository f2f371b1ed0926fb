/*
 * Keeps the pairing of styles and raw numbers in one table, which serves both the lookup by number
 * and the list of cases. The tint is picked straight from the case.
 */
#include "TesselAppBase/Main/Navigation/NavigationBarBackgroundViewStyle.hpp"

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "Platform/Base/RawEnum.hpp"

namespace TesselAppBase {

namespace detail {

using Style = NavigationBarBackgroundViewStyle;

// The numbers must match the enum's, since rawValue() reads the enum and fromRawValue reads this
// table.
constexpr auto styleRawValues = Base::rawValueTable<Style, std::int64_t>({
    {Style::opaque, 0},
    {Style::clear, 1},
    {Style::gradient, 2},
    {Style::statusBarDimmed, 3},
});

} // namespace detail

std::optional<NavigationBarBackgroundViewStyle> NavigationBarBackgroundViewStyle::fromRawValue(std::int64_t rawValue) {
    return detail::styleRawValues.fromRawValue(rawValue);
}

std::span<const NavigationBarBackgroundViewStyle> NavigationBarBackgroundViewStyle::allCases() {
    return detail::styleRawValues.allCases();
}

UIKit::UIColorRef NavigationBarBackgroundViewStyle::tintColor() const {
    return LumoCore::UIColor::lumo(value_ == opaque ? LumoCore::LumoColor::gray9() : LumoCore::LumoColor::lightText());
}

} // namespace TesselAppBase
