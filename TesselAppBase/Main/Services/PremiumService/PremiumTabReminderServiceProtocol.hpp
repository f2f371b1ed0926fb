#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Entityset/Empty.hpp"
#include "Outside/Entityset/PremiumTabReminder.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Platform/Base/Result.hpp"

#include <functional>
#include <memory>

namespace TesselAppBase {

// The server's reminder about the member tab, and the latest known answer whether to show it.
class PremiumTabReminderServiceProtocol {
public:
    template <class Value>
    using Completion = std::function<void(Base::Result<Value, Endpointry::NetworkError>)>;

    virtual ~PremiumTabReminderServiceProtocol() = default;

    // Both return the request in flight (null when the client sent nothing).
    virtual std::shared_ptr<Endpointry::Request>
    fetchPremiumTabReminder(Completion<Entityset::PremiumTabReminder> completionHandler) = 0;
    virtual std::shared_ptr<Endpointry::Request> deletePremiumTabReminder(Completion<Entityset::Empty> completionHandler) = 0;
    // The handler receives the new flag on each later change.
    virtual std::shared_ptr<Storehold::HandlerToken> observePremiumTabReminder(std::function<void(bool)> handler) = 0;

protected:
    PremiumTabReminderServiceProtocol() = default;
    PremiumTabReminderServiceProtocol(const PremiumTabReminderServiceProtocol&) = delete;
    PremiumTabReminderServiceProtocol& operator=(const PremiumTabReminderServiceProtocol&) = delete;
};

} // namespace TesselAppBase
