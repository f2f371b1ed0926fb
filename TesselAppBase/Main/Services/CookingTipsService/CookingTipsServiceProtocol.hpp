/*
 * Sets the contract for tip work in three styles: making a draft returns at once or throws, API
 * requests report through a completion, and observations hand back a token. The drafts are
 * TipEditSeed values, which createTip and updateTip take, while the draft observations find theirs
 * by local identifier. Failures arrive as CookingTipsServiceError or, for listing and reporting,
 * as the bare NetworkError.
 */
#pragma once

#include "Outside/Endpointry/Endpoints/Tips/Get.hpp"
#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Entityset/Empty.hpp"
#include "Outside/Entityset/PagedTips.hpp"
#include "Outside/Entityset/Tip.hpp"
#include "Outside/Entityset/TipEditSeed.hpp"
#include "Outside/Entityset/TipResponse.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Platform/Base/Result.hpp"
#include "TesselAppBase/Main/Services/CookingTipsService/CookingTipsChange.hpp"
#include "TesselAppBase/Main/Services/CookingTipsService/CookingTipsServiceError.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace TesselAppBase {

// The host's entry point for cooking tips: local drafts, the tip requests of the API, and the
// app-wide broadcast of every successful change.
class CookingTipsServiceProtocol {
public:
    template <class T>
    using Completion = std::function<void(Base::Result<T, CookingTipsServiceError>)>;
    template <class T>
    using NetworkCompletion = std::function<void(Base::Result<T, Endpointry::NetworkError>)>;

    // Virtual, so deleting an implementation through this interface runs its own destructor.
    virtual ~CookingTipsServiceProtocol() = default;

    // Throws CookingTipsServiceError.
    virtual Entityset::TipEditSeed newTipEditSeed() = 0;
    virtual Entityset::TipEditSeed createTipEditSeed(const Entityset::Tip& tip) = 0;

    virtual void createTip(const Entityset::TipEditSeed& seed, Completion<Entityset::Tip> completion) = 0;
    virtual void updateTip(std::int64_t id, const Entityset::TipEditSeed& tipEditSeed,
                           Completion<Entityset::Tip> completion) = 0;
    // Success has no value to carry, so an empty optional means success and a filled one holds the
    // failure.
    virtual void deleteTip(std::int64_t id,
                           std::function<void(std::optional<CookingTipsServiceError>)> completion) = 0;
    virtual void getTipResponse(std::int64_t id, Completion<Entityset::TipResponse> completion) = 0;
    // Only the two getTips overloads give the caller the request itself.
    virtual std::shared_ptr<Endpointry::Request> getTips(std::optional<std::string> query,
                                                         std::optional<Endpointry::Endpoints::Tips::Get::Order> order,
                                                         std::int64_t page, std::int64_t perPage,
                                                         NetworkCompletion<Entityset::PagedTips> completion) = 0;
    // The first argument selects the overload: getTips(42, "soup", 1, 20, done) lands here, since
    // an integer doesn't convert to an optional string.
    virtual std::shared_ptr<Endpointry::Request> getTips(std::int64_t forUserWithId, std::optional<std::string> query,
                                                         std::int64_t page, std::int64_t perPage,
                                                         NetworkCompletion<Entityset::PagedTips> completion) = 0;

    // The handler can run many times, so it must not give up its captures on the first call.
    virtual std::shared_ptr<Storehold::HandlerToken> observeTipEdit(std::string localId,
                                                                    Completion<Entityset::TipEditSeed> handler) = 0;
    // Only a finite, positive timeOut can end in timedOut; with infinity the wait has no limit.
    virtual std::shared_ptr<Storehold::HandlerToken>
    waitForImageEditUploadsOnTipEdit(std::string localId, double timeOut,
                                     Completion<Entityset::TipEditSeed> completionOnObtainingImageRemoteIds) = 0;

    // Takes no identifier, so a handler concerned with one tip must pick out its changes itself.
    virtual std::shared_ptr<Storehold::HandlerToken>
    observeCookingTipsChanges(std::function<void(const CookingTipsChange&)> handler) = 0;

    virtual void reportTip(std::int64_t id, bool blockUser, NetworkCompletion<Entityset::Empty> completion) = 0;

protected:
    CookingTipsServiceProtocol() = default;
    CookingTipsServiceProtocol(const CookingTipsServiceProtocol&) = default;
    // Protected, so outside code can't assign through two interface references, which would copy
    // the base part alone.
    CookingTipsServiceProtocol& operator=(const CookingTipsServiceProtocol&) = default;
};

} // namespace TesselAppBase
