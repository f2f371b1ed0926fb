#pragma once

#include "Platform/UIKit/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/NSMutableAttributedString.hpp"

namespace LumoCore {

// A mutable copy of the text with its attributes, as the mutable type.
inline UIKit::NSMutableAttributedString typedMutableCopy(const UIKit::NSAttributedString& string) {
    return string.mutableCopy();
}

} // namespace LumoCore
