#pragma once

#include "Platform/Foundation/Values/AnyValue.hpp"
#include "Platform/UIKit/Text/NSParagraphStyle.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"

#include <concepts>
#include <optional>
#include <utility>
#include <variant>

namespace UIKit {

// The value of a text attribute: a font, a colour, a paragraph style or any other value
// (numbers, texts, ... as Foundation::AnyValue). Any key may hold any kind; the text system
// reads a key only when it holds the kind it expects.
//
// Equality, which decides where attribute runs begin and end: fonts by UIFont equality, colours
// by UIKit::equal, paragraph styles and other values structurally; different kinds never equal.
class NSAttributedStringValue {
public:
    NSAttributedStringValue(UIFontRef font) : storage_(std::move(font)) {}
    NSAttributedStringValue(UIColorRef color) : storage_(std::move(color)) {}
    NSAttributedStringValue(NSParagraphStyle style) : storage_(style) {}
    NSAttributedStringValue(Foundation::AnyValue value) : storage_(std::move(value)) {}
    // Numbers, texts and the other kinds Foundation::AnyValue holds.
    template <class T>
        requires(std::constructible_from<Foundation::AnyValue, T &&> &&
                 !std::same_as<std::remove_cvref_t<T>, Foundation::AnyValue>)
    NSAttributedStringValue(T&& value) : storage_(Foundation::AnyValue(std::forward<T>(value))) {}

    // The held value of that kind, or null.
    const UIFontRef* font() const { return std::get_if<UIFontRef>(&storage_); }
    const UIColorRef* color() const { return std::get_if<UIColorRef>(&storage_); }
    const NSParagraphStyle* paragraphStyle() const { return std::get_if<NSParagraphStyle>(&storage_); }
    const Foundation::AnyValue* anyValue() const { return std::get_if<Foundation::AnyValue>(&storage_); }
    // A number held as any value (an integer reads as a double); absent otherwise.
    std::optional<double> number() const;

    friend bool operator==(const NSAttributedStringValue& a, const NSAttributedStringValue& b);

private:
    std::variant<Foundation::AnyValue, UIFontRef, UIColorRef, NSParagraphStyle> storage_;
};

} // namespace UIKit
