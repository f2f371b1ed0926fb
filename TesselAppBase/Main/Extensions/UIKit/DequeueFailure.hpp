#pragma once

#include "Platform/Foundation/Values/IndexPath.hpp"

#include <string>
#include <string_view>

namespace TesselAppBase::detail {

// "Could not dequeue <view> with identifier <identifier>", then " at [section, row]" when there
// is an index path.
std::string dequeueFailureReason(std::string_view view, std::string_view identifier,
                                 const Foundation::IndexPath* indexPath);

// Hands the reason to the crash reporter's log, then stops the process without a message of its
// own.
[[noreturn]] void failDequeue(std::string_view view, std::string_view identifier,
                              const Foundation::IndexPath* indexPath);

} // namespace TesselAppBase::detail
