/*
 * Forwards to a GroupState shared by all copies of the handle, after stopping the process on empty
 * work.
 */
#include "Platform/Dispatch/DispatchGroup.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Dispatch/Detail/GroupState.hpp"
#include "Platform/Dispatch/Detail/Job.hpp"

namespace Dispatch {

DispatchGroup::DispatchGroup() : state_(std::make_shared<detail::GroupState>()) {}

void DispatchGroup::enter() const { state_->enter(); }

void DispatchGroup::leave() const { state_->leave(); }

void DispatchGroup::async(const DispatchQueue& queue, std::function<void()> work) const {
    if (!work) Base::fatalError("DispatchGroup::async needs work to run");
    // Entered before the job is queued; otherwise a fast worker could finish it and leave before
    // the count had risen.
    state_->enter();
    queue.enqueue(detail::Job{std::move(work), nullptr, state_, nullptr});
}

void DispatchGroup::notify(const DispatchQueue& queue, std::function<void()> work) const {
    if (!work) Base::fatalError("DispatchGroup::notify needs work to run");
    state_->notify(queue, std::move(work));
}

DispatchTimeoutResult DispatchGroup::wait(DispatchTime deadline) const { return state_->wait(deadline); }

} // namespace Dispatch
