#pragma once

#include <string>

namespace UIKit {

class UIView;

// What the platform prints for a view: its class (unqualified), its address and its frame, as in
// "<Cell: 0x5581c0; frame = (0 0; 375 44)>".
std::string description(const UIView& view);

} // namespace UIKit
