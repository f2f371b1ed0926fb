/*
 * Builds the preferred format, reading the main screen's scale at each call.
 */
#include "Platform/UIKit/Drawing/UIGraphicsImageRendererFormat.hpp"

#include "Platform/UIKit/Geometry/UIScreen.hpp"

namespace UIKit {

UIGraphicsImageRendererFormat UIGraphicsImageRendererFormat::preferred() {
    return {UIScreen::main().scale(), false};
}

} // namespace UIKit
