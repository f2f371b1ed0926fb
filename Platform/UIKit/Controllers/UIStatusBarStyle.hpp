/*
 * Lists the status bar styles; default_ sidesteps the C++ keyword default.
 */
#pragma once

namespace UIKit {

enum class UIStatusBarStyle {
    default_,
    lightContent,
    darkContent,
};

} // namespace UIKit
