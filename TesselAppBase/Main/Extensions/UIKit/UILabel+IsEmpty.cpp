/*
 * Gives callers one test for a blank label, whether its text is absent or empty.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UILabel+IsEmpty.hpp"

#include "Platform/UIKit/Controls/UILabel.hpp"

namespace TesselAppBase {

bool isEmpty(const UIKit::UILabel& label) {
    const auto text = label.text();
    return !text || text->empty();
}

} // namespace TesselAppBase
