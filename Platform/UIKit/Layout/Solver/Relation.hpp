#pragma once

namespace UIKit::Layout {

// How a constraint's expression relates to zero.
enum class Relation { equal, lessThanOrEqual, greaterThanOrEqual };

} // namespace UIKit::Layout
