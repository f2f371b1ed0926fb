/*
 * Converts categories to and from the platform's raw texts through one compile-time table, and
 * lists the sizes from that same table. The order of its rows matters as much as the pairs, and
 * the assertions below stop the build when a row is out of step with the enum.
 */
#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace UIKit {

namespace {

using C = UIContentSizeCategory;

constexpr auto table = Base::rawValueTable<UIContentSizeCategory, std::string_view>({
    {C::unspecified, "_UICTContentSizeCategoryUnspecified"},
    {C::extraSmall, "UICTContentSizeCategoryXS"},
    {C::small, "UICTContentSizeCategoryS"},
    {C::medium, "UICTContentSizeCategoryM"},
    {C::large, "UICTContentSizeCategoryL"},
    {C::extraLarge, "UICTContentSizeCategoryXL"},
    {C::extraExtraLarge, "UICTContentSizeCategoryXXL"},
    {C::extraExtraExtraLarge, "UICTContentSizeCategoryXXXL"},
    {C::accessibilityMedium, "UICTContentSizeCategoryAccessibilityM"},
    {C::accessibilityLarge, "UICTContentSizeCategoryAccessibilityL"},
    {C::accessibilityExtraLarge, "UICTContentSizeCategoryAccessibilityXL"},
    {C::accessibilityExtraExtraLarge, "UICTContentSizeCategoryAccessibilityXXL"},
    {C::accessibilityExtraExtraExtraLarge, "UICTContentSizeCategoryAccessibilityXXXL"},
});

// Two cases sharing a text would leave fromRawValue without a single answer.
static_assert(table.isOneToOne());
// The table lists the cases in their declared order, so allCases() can skip the first.
static_assert([] {
    // Row i must hold the case with value i: unspecified in row 0, large in row 4.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<std::size_t>(static_cast<C::Case>(table.allCases()[i])) != i) return false;
    return true;
}());

} // namespace

std::string_view UIContentSizeCategory::rawValue() const { return table.rawValue(*this); }

// The text of unspecified is in the table too, so a result need not be one of allCases().
std::optional<UIContentSizeCategory> UIContentSizeCategory::fromRawValue(std::string_view raw) {
    return table.fromRawValue(raw);
}

// Drops row 0 and leaves 12 of the 13 rows.
std::span<const UIContentSizeCategory> UIContentSizeCategory::allCases() { return table.allCases().subspan(1); }

const Foundation::NotificationName& UIContentSizeCategory::didChangeNotification() {
    static const Foundation::NotificationName name("UIContentSizeCategoryDidChangeNotification");
    return name;
}

std::string_view UIContentSizeCategory::newValueUserInfoKey() { return "UIContentSizeCategoryNewValueKey"; }

} // namespace UIKit
