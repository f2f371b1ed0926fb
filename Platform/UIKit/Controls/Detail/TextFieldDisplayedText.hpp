#pragma once

#include <string>

namespace UIKit {
class UITextField;
}

namespace UIKit::detail {

// What the field shows: the placeholder while the text is empty (nothing without one), a bullet
// per character when the entry is secure, else the text.
std::string displayedText(const UITextField& field);

} // namespace UIKit::detail
