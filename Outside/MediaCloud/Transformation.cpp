/*
 * Writes the start offset as an address segment, or nothing without one.
 */
#include "Outside/MediaCloud/Transformation.hpp"

namespace MediaCloud {

std::string Transformation::asString() const {
    if (!startOffset_ || startOffset_->empty()) return {};
    return "so_" + *startOffset_;
}

} // namespace MediaCloud
