#pragma once

#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"

#include <cmath>

// Geometry writes with a NaN or an infinity are ignored; these tell them apart.
namespace UIKit::detail {

inline bool isFinite(CoreGraphics::CGPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }
inline bool isFinite(CoreGraphics::CGSize s) { return std::isfinite(s.width) && std::isfinite(s.height); }
inline bool isFinite(const CoreGraphics::CGRect& r) { return isFinite(r.origin) && isFinite(r.size); }
inline bool isFinite(const CoreGraphics::CGAffineTransform& t) {
    return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.d) &&
           std::isfinite(t.tx) && std::isfinite(t.ty);
}

} // namespace UIKit::detail
