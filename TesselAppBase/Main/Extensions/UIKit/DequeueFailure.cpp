/*
 * Ends the process when a reusable view cannot be dequeued, leaving the reason in the crash log.
 */
#include "TesselAppBase/Main/Extensions/UIKit/DequeueFailure.hpp"

#include "Platform/Base/Assertions.hpp"
#include "TesselAppBase/Main/Errors/UnexpectedErrorRecorder.hpp"

namespace TesselAppBase::detail {

std::string dequeueFailureReason(std::string_view view, std::string_view identifier,
                                 const Foundation::IndexPath* indexPath) {
    std::string reason = "Could not dequeue ";
    reason += view;
    reason += " with identifier ";
    reason += identifier;
    if (indexPath) {
        reason += " at ";
        reason += indexPath->description();
    }
    return reason;
}

void failDequeue(std::string_view view, std::string_view identifier, const Foundation::IndexPath* indexPath) {
    // Has to come before fatalError(), which does not return. Logging needs an installed adapter;
    // without one the process stops inside log() with that message instead.
    UnexpectedErrorRecorder::log(dequeueFailureReason(view, identifier, indexPath));
    Base::fatalError();
}

} // namespace TesselAppBase::detail
