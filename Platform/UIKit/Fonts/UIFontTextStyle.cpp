/*
 * Converts text styles to the platform's strings and back through one table built at compile time,
 * which the three member functions share.
 */
#include "Platform/UIKit/Fonts/UIFontTextStyle.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace UIKit {

namespace {

using S = UIFontTextStyle;
constexpr auto rawValues = Base::rawValueTable<UIFontTextStyle, std::string_view>({
    {S::largeTitle, "UICTFontTextStyleTitle0"},
    {S::title1, "UICTFontTextStyleTitle1"},
    {S::title2, "UICTFontTextStyleTitle2"},
    {S::title3, "UICTFontTextStyleTitle3"},
    {S::headline, "UICTFontTextStyleHeadline"},
    {S::subheadline, "UICTFontTextStyleSubhead"},
    {S::body, "UICTFontTextStyleBody"},
    {S::callout, "UICTFontTextStyleCallout"},
    {S::footnote, "UICTFontTextStyleFootnote"},
    {S::caption1, "UICTFontTextStyleCaption1"},
    {S::caption2, "UICTFontTextStyleCaption2"},
});
// Each string must belong to one style, or fromRawValue could not give back the style that
// rawValue started from. A repeated entry stops the build here.
static_assert(rawValues.isOneToOne());

} // namespace

std::string_view UIFontTextStyle::rawValue() const { return rawValues.rawValue(*this); }

std::optional<UIFontTextStyle> UIFontTextStyle::fromRawValue(std::string_view raw) {
    return rawValues.fromRawValue(raw);
}

std::span<const UIFontTextStyle> UIFontTextStyle::allCases() { return rawValues.allCases(); }

} // namespace UIKit
