#pragma once

#include "Platform/UIKit/Traits/UITraitCollection.hpp"

namespace UIKit::detail {

// The traits of a view that never was in a tree, of a new window and of code outside any view:
// the application's text size and layout direction on the main screen.
UITraitCollection deviceTraits();

} // namespace UIKit::detail
