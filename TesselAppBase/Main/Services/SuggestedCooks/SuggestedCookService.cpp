/*
 * Sends an argument-free request for suggested cooks and passes the caller's completion straight
 * to the client, whose pointer must not be null because it is used unchecked.
 */
#include "TesselAppBase/Main/Services/SuggestedCooks/SuggestedCookService.hpp"

#include "Outside/Endpointry/Endpoints/SuggestedCooksEndpoint/GET.hpp"

#include <utility>

namespace TesselAppBase {

SuggestedCookService::SuggestedCookService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI)
    : tesselAPI_(std::move(tesselAPI)) {}

std::shared_ptr<Endpointry::Request> SuggestedCookService::fetchSuggestedCooks(Completion completion) {
    return tesselAPI_->sendRequest(Endpointry::Endpoints::SuggestedCooksEndpoint::GET{}, std::move(completion));
}

} // namespace TesselAppBase
