/*
 * Builds the preferred format from the main screen's scale at the call.
 */
#include "Platform/UIKit/UIGraphicsImageRendererFormat.hpp"

#include "Platform/UIKit/UIScreen.hpp"

namespace UIKit {

UIGraphicsImageRendererFormat UIGraphicsImageRendererFormat::preferred() {
    return {UIScreen::main().scale(), false};
}

} // namespace UIKit
