/*
 * Owns the single screen, whose scale all callers of main() share.
 */
#include "Platform/UIKit/UIScreen.hpp"

namespace UIKit {

UIScreen& UIScreen::main() {
    static UIScreen screen;
    return screen;
}

} // namespace UIKit
