/*
 * Fetches premium perks, proven recipes and user voices, claims perks, and keeps an observable
 * list of the perks claimed through this service. The fetches hand their result to the caller and
 * leave that list alone; a successful claimPerk appends to it on the main queue before the
 * caller's completion runs. Observers of the list therefore see claims made here, not those the
 * server returns from fetchClaimedPerks.
 */
#include "TesselAppBase/Main/Services/PremiumService/PremiumPerksService.hpp"

#include "Outside/Endpointry/Endpoints/Me/Premium/Perks.hpp"
#include "Outside/Endpointry/Endpoints/Premium/Perks.hpp"
#include "Outside/Endpointry/Endpoints/Premium/ProvenRecipes.hpp"
#include "Outside/Endpointry/Endpoints/Premium/UserVoices.hpp"
#include "Platform/Base/Assertions.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ClaimedPerkMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ClaimedPerksResponseMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PerkResponseMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PerksResponseMapper.hpp"
#include "TesselAppBase/Main/Utilities/TesselAPI/TesselAPIType+Util.hpp"

#include <utility>

namespace TesselAppBase {

namespace {

using Endpointry::NetworkError;
namespace Endpoints = Endpointry::Endpoints;

// Shared by fetchClaimedPerk and claimPerk, whose responses have the same DTO. It unwraps
// dto.result on success; a failure keeps its NetworkError.
Base::Result<Entityset::ClaimedPerk, NetworkError>
toClaimedPerk(const Base::Result<Endpointry::ClaimedPerkResultDTO, NetworkError>& result) {
    return result.map([](const Endpointry::ClaimedPerkResultDTO& dto) { return ClaimedPerkMapper::toEntity(dto.result); });
}

} // namespace

PremiumPerksService::PremiumPerksService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI)
    : tesselAPI_(std::move(tesselAPI)) {}

std::shared_ptr<Endpointry::Request>
PremiumPerksService::fetchAvailablePerks(Completion<Entityset::PerksResponse> completionHandler) {
    return sendRequest(
        *tesselAPI_, Endpoints::Premium::Perks{},
        [](const Endpointry::PerksResultDTO& dto) { return PerksResponseMapper::toEntity(dto); },
        std::move(completionHandler));
}

std::shared_ptr<Endpointry::Request>
PremiumPerksService::fetchClaimedPerks(Completion<Entityset::ClaimedPerksResponse> completionHandler) {
    // The answer isn't written to claimedPerksStore_, so observers don't hear of it.
    return sendRequest(
        *tesselAPI_, Endpoints::Me::Premium::Perks{},
        [](const Endpointry::ClaimedPerksResultDTO& dto) { return ClaimedPerksResponseMapper::toEntity(dto); },
        std::move(completionHandler));
}

std::shared_ptr<Endpointry::Request> PremiumPerksService::fetchPerk(std::int64_t id,
                                                                    Completion<Entityset::PerkResponse> completionHandler) {
    return sendRequest(
        *tesselAPI_, Endpoints::Premium::Perks::ID{id},
        [](const Endpointry::PerkResultDTO& dto) { return PerkResponseMapper::toEntity(dto); },
        std::move(completionHandler));
}

std::shared_ptr<Endpointry::Request>
PremiumPerksService::fetchClaimedPerk(std::int64_t id, Completion<Entityset::ClaimedPerk> completionHandler) {
    // toClaimedPerk converts the whole Result, failure included, so the client is called directly
    // and not through the mapping helper.
    return tesselAPI_->sendRequest(Endpoints::Me::Premium::Perks::ID{id},
                                   [completionHandler = std::move(completionHandler)](
                                       const Base::Result<Endpointry::ClaimedPerkResultDTO, NetworkError>& result) {
                                       completionHandler(toClaimedPerk(result));
                                   });
}

std::shared_ptr<Endpointry::Request> PremiumPerksService::claimPerk(std::int64_t id,
                                                                    Completion<Entityset::ClaimedPerk> completionHandler) {
    // The handler holds the service weakly, so a claim in flight doesn't keep it alive. This
    // relies on a shared_ptr owning the service; otherwise weak is empty and the claim isn't
    // recorded.
    return tesselAPI_->sendRequest(
        Endpoints::Premium::Perks::ID::Claim{id},
        [weak = weak_from_this(), completionHandler = std::move(completionHandler)](
            const Base::Result<Endpointry::ClaimedPerkResultDTO, NetworkError>& result) {
            auto claimed = toClaimedPerk(result);
            if (claimed.isSuccess()) {
                // With the service gone there is no list to update, and the caller still gets the
                // result.
                if (auto self = weak.lock()) {
                    Base::assert_(Dispatch::DispatchQueue::main().isCurrent(),
                                  "PremiumPerksService: claimed perks are written on the main queue only");
                    // Not searched first: a perk claimed twice is in the list twice.
                    self->claimedPerksStore_.modifyValue(
                        [&](ClaimedPerks& perks) { perks.push_back(claimed.successValue()); });
                }
            }
            // Comes after push_back, which copies the perk: moving claimed earlier would leave the
            // list with a moved-from value.
            completionHandler(std::move(claimed));
        });
}

std::shared_ptr<Endpointry::Request>
PremiumPerksService::fetchProvenRecipes(Completion<Entityset::ProvenRecipes> completionHandler) {
    // No mapping step: the completion itself receives the client's Result, so the endpoint's
    // response type is already the entity.
    return tesselAPI_->sendRequest(Endpoints::Premium::ProvenRecipes{}, std::move(completionHandler));
}

std::shared_ptr<Endpointry::Request>
PremiumPerksService::fetchPremiumUserVoices(Completion<std::vector<Entityset::PremiumUserVoice>> completionHandler) {
    // Passed through unmapped as well, with the response being the vector itself.
    return tesselAPI_->sendRequest(Endpoints::Premium::UserVoices{}, std::move(completionHandler));
}

std::shared_ptr<Storehold::HandlerToken> PremiumPerksService::observeClaimedPerks(ClaimedPerksHandler handler) {
    // The token goes to the caller and isn't kept here.
    return claimedPerksStore_.addObserver(std::move(handler));
}

} // namespace TesselAppBase
