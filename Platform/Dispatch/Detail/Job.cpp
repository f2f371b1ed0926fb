/*
 * Runs a job with its queue marked as current, then leaves its group. An exception escaping the
 * work becomes a fatal error that names the queue.
 */
#include "Platform/Dispatch/Detail/Job.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Dispatch/Detail/ExecutionContext.hpp"
#include "Platform/Dispatch/Detail/GroupState.hpp"
#include "Platform/Dispatch/Detail/QueueCore.hpp"
#include "Platform/Dispatch/DispatchWorkItem.hpp"

#include <exception>
#include <string>

namespace Dispatch::detail {

namespace {

[[noreturn]] void uncaught(const QueueCore& queue, std::string_view what) {
    std::string message = "uncaught exception in work on queue '";
    message.append(queue.label()).append("'");
    if (!what.empty()) message.append(": ").append(what);
    Base::fatalError(message);
}

} // namespace

void Job::run(const QueueCore& queue) {
    // For a sync, the parent is the blocked caller's context, so the caller's queues count as
    // current too; other work chains to whatever this thread is already running.
    const ExecutionContext context{&queue, syncCaller ? syncCaller : ExecutionContext::current()};
    {
        const ExecutionContext::Scope scope(context);
        try {
            if (item) {
                item->perform();
            } else {
                work();
            }
        } catch (const std::exception& error) {
            uncaught(queue, error.what());
        } catch (...) {
            uncaught(queue, {});
        }
    }
    // Comes after the scope has ended, so notifications are posted once the work is done and its
    // context is no longer current.
    if (group) group->leave();
}

} // namespace Dispatch::detail
