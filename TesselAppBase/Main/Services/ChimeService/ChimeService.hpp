#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Outside/Storehold/Observed.hpp"
#include "TesselAppBase/Main/Services/ChimeService/ChimeServiceProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// Keeps the unchecked activity counts in memory and talks to the API about devices and inbox
// marks. Every API completion runs on the main queue; the counts are written on the main queue
// only (a debug assertion checks it). Made with std::make_shared: a subscription holds the
// service.
class ChimeService final : public ChimeServiceProtocol, public std::enable_shared_from_this<ChimeService> {
public:
    explicit ChimeService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI);

    // The counts; assigning one replaces the whole dictionary and notifies like any other write.
    Counts dataStore() const { return dataStore_.value(); }
    void setDataStore(Counts counts);
    // One write for an in-place change.
    template <class Change>
    void modifyDataStore(Change&& change) {
        assertOnMainQueue();
        dataStore_.modifyValue(std::forward<Change>(change));
    }
    // The observable value itself, for callers that observe it directly.
    Storehold::Observed<Counts>& dataStoreObservable() { return dataStore_; }

    Counts uncheckedCounts() const override { return dataStore(); }
    std::shared_ptr<Storehold::HandlerToken> subscribeToUncheckedCountsUpdates(CountsHandler handler) override;
    void register_(std::string deviceToken, std::unordered_set<Entityset::ChimeType> appBadgeSubscriptions,
                   std::unordered_set<RemoteNotification::NotificationType> notificationTypes,
                   DeviceCompletion completion) override;
    void unregister(std::string deviceToken, DeviceCompletion completion) override;
    void updateUncheckedCounts(Completion completion) override;
    void updateUncheckedCounts(Counts counts) override;
    void markItemsAsChecked(Completion completion) override;
    void markItemAsRead(std::int64_t id) override;

private:
    static void assertOnMainQueue();

    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
    Storehold::Observed<Counts> dataStore_{Counts{}};
};

} // namespace TesselAppBase
