#pragma once

namespace UIKit {
class UILabel;
}

namespace TesselAppBase {

// True when the label has no text or an empty one; a single space is not empty.
bool isEmpty(const UIKit::UILabel& label);

} // namespace TesselAppBase
