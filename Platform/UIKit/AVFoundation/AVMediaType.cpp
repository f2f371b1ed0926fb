/*
 * Defines the two known media types as shared constants, each built on first use.
 */
#include "Platform/UIKit/AVFoundation/AVMediaType.hpp"

namespace AVFoundation {

const AVMediaType& AVMediaType::video() {
    static const AVMediaType type("vide");
    return type;
}

const AVMediaType& AVMediaType::audio() {
    static const AVMediaType type("soun");
    return type;
}

} // namespace AVFoundation
