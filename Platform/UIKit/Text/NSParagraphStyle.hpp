#pragma once

#include "Platform/UIKit/Text/NSTextAlignment.hpp"

namespace UIKit {

// The paragraph attributes of attributed text; only the alignment is modelled. A plain value
// (the platform's mutable variant is this struct with its field assigned).
struct NSParagraphStyle {
    NSTextAlignment alignment = NSTextAlignment::natural;

    static const NSParagraphStyle& default_() {
        static constexpr NSParagraphStyle style{};
        return style;
    }

    friend bool operator==(const NSParagraphStyle&, const NSParagraphStyle&) = default;
};

} // namespace UIKit
