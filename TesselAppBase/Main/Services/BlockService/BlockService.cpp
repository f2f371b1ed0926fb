/*
 * Sends block and unblock requests and, when one succeeds, records the change in an observed value
 * that feeds the subscribers. Both operations share send() and differ in the endpoint and the flag
 * they pass. Fetching the blocked list goes straight to the client and records nothing.
 */
#include "TesselAppBase/Main/Services/BlockService/BlockService.hpp"

#include "Outside/Endpointry/Endpoints/Me/BlockedUsers.hpp"
#include "Outside/Endpointry/Endpoints/Users/ID/Block/DELETE.hpp"
#include "Outside/Endpointry/Endpoints/Users/ID/Block/POST.hpp"
#include "Platform/Base/Assertions.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

#include <utility>

namespace TesselAppBase {

BlockService::BlockService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI) : tesselAPI_(std::move(tesselAPI)) {}

std::shared_ptr<Endpointry::Request> BlockService::fetchBlockedUsers(Entityset::OffsetPaginationParams paginationParameters,
                                                                     PageCompletion completion) {
    return tesselAPI_->sendRequest(Endpointry::Endpoints::Me::BlockedUsers{paginationParameters}, std::move(completion));
}

void BlockService::block(std::int64_t userId, Completion completion) {
    send(Endpointry::Endpoints::Users::ID::Block::POST{userId}, {userId, true}, std::move(completion));
}

void BlockService::unblock(std::int64_t userId, Completion completion) {
    send(Endpointry::Endpoints::Users::ID::Block::DELETE{userId}, {userId, false}, std::move(completion));
}

// The template can be defined in this source file because it is private and both of its callers
// are here.
template <class Endpoint>
void BlockService::send(const Endpoint& endpoint, BlockChange change, Completion completion) {
    // The callback holds the service weakly: a reply that arrives after its release still runs the
    // completion but records no change.
    tesselAPI_->sendRequest(endpoint, [weak = weak_from_this(), change, completion = std::move(completion)](
                                          Base::Result<Entityset::Empty, Endpointry::NetworkError> result) {
        using Outcome = Base::Result<void, Endpointry::NetworkError>;
        // A failed request returns before the write, so subscribers hear nothing of it.
        if (result.isFailure()) return completion(Outcome::failure(std::move(result).failureValue()));
        if (auto self = weak.lock()) {
            Base::assert_(Dispatch::DispatchQueue::main().isCurrent(),
                          "BlockService: block changes are written on the main queue only");
            self->changes_.setValue(change);
        }
        completion(Outcome::success());
    });
}

std::shared_ptr<Storehold::HandlerToken> BlockService::subscribeToBlockedUsersUpdates(ChangeHandler handler) {
    return changes_.addObserver([handler = std::move(handler)](const BlockChange& newChange, const BlockChange& oldChange) {
        // Blocking user 7 twice in a row writes (7, true) twice and the second is not reported;
        // unblocking then writes (7, false), which is.
        if (newChange != oldChange) handler(newChange);
    });
}

} // namespace TesselAppBase
