#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Outside/Storehold/Observed.hpp"
#include "TesselAppBase/Main/Services/BlockService/BlockServiceProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// Keeps the last block change made through it, starting at (0, false), written on the main queue
// only (a debug assertion checks it). Completions run on the main queue. Made with
// std::make_shared; subscriptions do not keep it alive.
class BlockService final : public BlockServiceProtocol, public std::enable_shared_from_this<BlockService> {
public:
    explicit BlockService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI);

    std::shared_ptr<Endpointry::Request> fetchBlockedUsers(Entityset::OffsetPaginationParams paginationParameters,
                                                           PageCompletion completion) override;
    void block(std::int64_t userId, Completion completion) override;
    void unblock(std::int64_t userId, Completion completion) override;
    std::shared_ptr<Storehold::HandlerToken> subscribeToBlockedUsersUpdates(ChangeHandler handler) override;

private:
    template <class Endpoint>
    void send(const Endpoint& endpoint, BlockChange change, Completion completion);

    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
    Storehold::Observed<BlockChange> changes_{BlockChange{0, false}};
};

} // namespace TesselAppBase
