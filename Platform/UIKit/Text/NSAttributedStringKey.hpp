#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace UIKit {

// The name of a text attribute. Open: any text is a key; the ones the text system reads have
// named constants.
struct NSAttributedStringKey {
    std::string rawValue;

    NSAttributedStringKey() = default;
    explicit NSAttributedStringKey(std::string raw) : rawValue(std::move(raw)) {}

    // A UIFontRef; without one, text is measured and drawn in the system font at 12 points.
    static const NSAttributedStringKey& font();
    // A UIColorRef; black without one.
    static const NSAttributedStringKey& foregroundColor();
    // A number of points added after every character.
    static const NSAttributedStringKey& kern();
    // An NSParagraphStyle.
    static const NSAttributedStringKey& paragraphStyle();

    friend bool operator==(const NSAttributedStringKey&, const NSAttributedStringKey&) = default;
};

} // namespace UIKit

template <>
struct std::hash<UIKit::NSAttributedStringKey> {
    std::size_t operator()(const UIKit::NSAttributedStringKey& key) const noexcept {
        return std::hash<std::string>{}(key.rawValue);
    }
};
