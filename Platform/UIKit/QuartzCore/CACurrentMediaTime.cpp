/*
 * Converts the dispatch clock's nanoseconds to seconds: 1,500,000,000 becomes 1.5.
 */
#include "Platform/UIKit/QuartzCore/CACurrentMediaTime.hpp"

#include "Platform/Dispatch/DispatchTime.hpp"

namespace UIKit {

double CACurrentMediaTime() { return static_cast<double>(Dispatch::DispatchTime::now().uptimeNanoseconds()) / 1e9; }

} // namespace UIKit
