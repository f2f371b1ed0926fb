/*
 * Keeps one current work item in job_, which handle() cancels and replaces on each event. job_ is
 * never null, as an idle job stands in when there is nothing to run, so cancelling needs no check.
 */
#include "TesselAppBase/Main/Utilities/EventFilters/DebounceEventFilter.hpp"

#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/Dispatch/DispatchWorkItem.hpp"

namespace TesselAppBase {

namespace {

std::shared_ptr<Dispatch::DispatchWorkItem> idleJob() {
    return Dispatch::DispatchWorkItem::make([] {});
}

} // namespace

DebounceEventFilter::DebounceEventFilter(double delay, Dispatch::DispatchQueue queue)
    : delay_(delay), queue_(std::move(queue)), job_(idleJob()) {}

void DebounceEventFilter::handle(std::function<void()> action) {
    // A job that has already started is not interrupted.
    job_->cancel();
    // Calling an empty std::function would throw, so the idle job takes its place; the earlier
    // action stays cancelled.
    job_ = action ? Dispatch::DispatchWorkItem::make(std::move(action)) : idleJob();
    // With a delay of 0.5, calls at 0 and 0.3 seconds run only the second action, at about 0.8.
    queue_.asyncAfter(Dispatch::DispatchTime::now() + delay_, job_);
}

void DebounceEventFilter::reset() {
    job_->cancel();
    job_ = idleJob();
}

} // namespace TesselAppBase
