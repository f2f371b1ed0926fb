#pragma once

namespace UIKit {

// Seconds on the dispatch clock (the manual clock in tests): the time animations are read at.
double CACurrentMediaTime();

} // namespace UIKit
