#pragma once

#include <cstdint>

// A test's look at who asks the application for its state.
namespace UIKit::Testing {

// How many times UIApplication::shared()->applicationState() has been read in this process.
// A test compares two readings around the code it watches.
std::uint64_t applicationStateReadCount();

} // namespace UIKit::Testing
