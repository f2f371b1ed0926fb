/*
 * Lets a test decide the outcome of a suggested cooks fetch. The fetch is recorded, its completion
 * moves into a test request, and the caller gets a pointer to the same request that the mock
 * stores. Nothing here removes entries, so the record and the request list stay equally long.
 */
#pragma once

#include "Outside/Endpointry/Testing/TestRequest.hpp"
#include "TesselAppBase/Main/Services/SuggestedCooks/SuggestedCookServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Records each fetch and keeps its completion as a test request for the test to complete.
class MockSuggestedCookService final : public SuggestedCookServiceProtocol {
public:
    using SuggestedCooksRequest = Endpointry::TestRequest<Entityset::SuggestedCooksResponse, Endpointry::NetworkError>;

    struct InvocationCase {
        struct FetchSuggestedCooks {
            static constexpr std::string_view name = "fetchSuggestedCooks";
            friend bool operator==(const FetchSuggestedCooks&, const FetchSuggestedCooks&) = default;
        };
    };
    // Needs the inherited constructors, since the factory returns a bare case that must convert to
    // this type.
    class Invocation : public RecordedCall<InvocationCase::FetchSuggestedCooks> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation fetchSuggestedCooks() { return InvocationCase::FetchSuggestedCooks{}; }
    };

    MockSuggestedCookService();
    ~MockSuggestedCookService() override;

    const std::vector<Invocation>& invocations() const { return invocations_; }
    // Empty until the first fetch, so check the size before taking an element.
    const std::vector<std::shared_ptr<SuggestedCooksRequest>>& requestsToFetchSuggestedCooks() const {
        return requestsToFetchSuggestedCooks_;
    }

    std::shared_ptr<Endpointry::Request> fetchSuggestedCooks(Completion completion) override {
        invocations_.push_back(Invocation::fetchSuggestedCooks());
        // The completion is moved from here and must not be used further down.
        auto request = std::make_shared<SuggestedCooksRequest>(std::move(completion));
        requestsToFetchSuggestedCooks_.push_back(request);
        return request;
    }

private:
    std::vector<Invocation> invocations_;
    std::vector<std::shared_ptr<SuggestedCooksRequest>> requestsToFetchSuggestedCooks_;
};

} // namespace TesselAppBase

// Must be declared before the first use that would instantiate std::hash for Invocation.
template <>
struct std::hash<TesselAppBase::MockSuggestedCookService::Invocation> {
    std::size_t operator()(const TesselAppBase::MockSuggestedCookService::Invocation& invocation) const noexcept {
        return invocation.hashValue();
    }
};
