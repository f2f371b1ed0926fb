#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Entityset/ChimeType.hpp"
#include "Outside/Entityset/Device.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Platform/Base/Result.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/RemoteNotification.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace TesselAppBase {

// The holder of the unchecked activity counts, the device's push registration and inbox marks.
class ChimeServiceProtocol {
public:
    using Counts = std::unordered_map<Entityset::ChimeType, std::int64_t>;
    using CountsHandler = std::function<void(ChimeServiceProtocol& service, const Counts& counts)>;
    using DeviceCompletion = std::function<void(Base::Result<Entityset::Device, Endpointry::NetworkError>)>;
    // Absent on success. An empty function is no completion.
    using Completion = std::function<void(std::optional<Endpointry::NetworkError>)>;

    virtual ~ChimeServiceProtocol() = default;

    virtual Counts uncheckedCounts() const = 0;
    // The handler hears each change of the counts to different counts; it is not called now.
    virtual std::shared_ptr<Storehold::HandlerToken> subscribeToUncheckedCountsUpdates(CountsHandler handler) = 0;
    virtual void register_(std::string deviceToken, std::unordered_set<Entityset::ChimeType> appBadgeSubscriptions,
                           std::unordered_set<RemoteNotification::NotificationType> notificationTypes,
                           DeviceCompletion completion) = 0;
    virtual void unregister(std::string deviceToken, DeviceCompletion completion) = 0;
    virtual void updateUncheckedCounts(Completion completion) = 0;
    virtual void updateUncheckedCounts(Counts counts) = 0;
    virtual void markItemsAsChecked(Completion completion) = 0;
    virtual void markItemAsRead(std::int64_t id) = 0;

protected:
    ChimeServiceProtocol() = default;
    ChimeServiceProtocol(const ChimeServiceProtocol&) = delete;
    ChimeServiceProtocol& operator=(const ChimeServiceProtocol&) = delete;
};

} // namespace TesselAppBase
