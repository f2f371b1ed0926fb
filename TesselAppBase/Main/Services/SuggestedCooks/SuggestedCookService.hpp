#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "TesselAppBase/Main/Services/SuggestedCooks/SuggestedCookServiceProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// A thin layer over the API client: the caller's completion is the send's handler (main queue).
class SuggestedCookService final : public SuggestedCookServiceProtocol {
public:
    explicit SuggestedCookService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI);

    std::shared_ptr<Endpointry::Request> fetchSuggestedCooks(Completion completion) override;

private:
    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
};

} // namespace TesselAppBase
