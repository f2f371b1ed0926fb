#pragma once

#include "Platform/Foundation/Notifications/NotificationName.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace UIKit {

// The user's preferred text size. The cases are ordered from the smallest size to the largest, so
// the built-in comparisons of the nested enum order categories by size; `unspecified` (no
// preference given) orders before every size.
class UIContentSizeCategory {
public:
    enum Case : uint8_t {
        unspecified,
        extraSmall,
        small,
        medium,
        large,
        extraLarge,
        extraExtraLarge,
        extraExtraExtraLarge,
        accessibilityMedium,
        accessibilityLarge,
        accessibilityExtraLarge,
        accessibilityExtraExtraLarge,
        accessibilityExtraExtraExtraLarge,
    };

    constexpr UIContentSizeCategory(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // The platform's text for the category ("UICTContentSizeCategoryL" for large).
    std::string_view rawValue() const;
    static std::optional<UIContentSizeCategory> fromRawValue(std::string_view raw);

    // The twelve sizes from extraSmall to accessibilityExtraExtraExtraLarge; unspecified is no size
    // and not among them.
    static std::span<const UIContentSizeCategory> allCases();

    // One of the five accessibility sizes.
    constexpr bool isAccessibilityCategory() const { return value_ >= accessibilityMedium; }

    // Posted on the default centre when the preferred category changes; the user info holds the
    // new category's raw value under newValueUserInfoKey().
    static const Foundation::NotificationName& didChangeNotification();
    static std::string_view newValueUserInfoKey();

private:
    Case value_;
};

} // namespace UIKit

template <>
struct std::hash<UIKit::UIContentSizeCategory> {
    std::size_t operator()(UIKit::UIContentSizeCategory category) const noexcept {
        return std::hash<int>{}(static_cast<int>(static_cast<UIKit::UIContentSizeCategory::Case>(category)));
    }
};
