#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Entityset/OffsetPaginationParams.hpp"
#include "Outside/Entityset/PagedUserThumbnails.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Platform/Base/Result.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace TesselAppBase {

// Blocks and unblocks users for the signed-in user and tells subscribers of each change.
class BlockServiceProtocol {
public:
    // The user's identifier and whether that user is now blocked.
    using BlockChange = std::pair<std::int64_t, bool>;
    using PageCompletion = std::function<void(Base::Result<Entityset::PagedUserThumbnails, Endpointry::NetworkError>)>;
    using Completion = std::function<void(Base::Result<void, Endpointry::NetworkError>)>;
    using ChangeHandler = std::function<void(const BlockChange& change)>;

    virtual ~BlockServiceProtocol() = default;

    // Null when the client sent nothing.
    virtual std::shared_ptr<Endpointry::Request> fetchBlockedUsers(Entityset::OffsetPaginationParams paginationParameters,
                                                                   PageCompletion completion) = 0;
    virtual void block(std::int64_t userId, Completion completion) = 0;
    virtual void unblock(std::int64_t userId, Completion completion) = 0;
    // The handler hears each change to a different pair made after this call.
    virtual std::shared_ptr<Storehold::HandlerToken> subscribeToBlockedUsersUpdates(ChangeHandler handler) = 0;

protected:
    BlockServiceProtocol() = default;
    BlockServiceProtocol(const BlockServiceProtocol&) = delete;
    BlockServiceProtocol& operator=(const BlockServiceProtocol&) = delete;
};

} // namespace TesselAppBase
