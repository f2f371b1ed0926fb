/*
 * Stands in for the premium perks service in tests that need to decide when an answer arrives. A
 * fetch or a claim is logged, its completion is wrapped in a test request, and that same request
 * goes to the caller and into a list for its operation. The code under test stays in its waiting
 * state until the test takes the request from the list and completes it. Observing claimed perks
 * works alike with a token. Subclasses can replace the accessors and operations, while the log,
 * the lists and the helper that fills them stay private.
 */
#pragma once

#include "Outside/Endpointry/Testing/TestRequest.hpp"
#include "Outside/Storehold/Testing/TestHandlerToken.hpp"
#include "TesselAppBase/Main/Services/PremiumService/PremiumPerksServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Records each call and keeps every completion as a test request for the test to complete, and
// the newest claimed-perks observer as a test token. Completes and calls nothing itself. Every
// member may be overridden.
class MockPremiumPerksService : public PremiumPerksServiceProtocol {
public:
    template <class Value>
    using Request = Endpointry::TestRequest<Value, Endpointry::NetworkError>;
    // Shared pointers let the caller and the list hold one and the same request, so it lives on in
    // the list if the caller drops it.
    template <class Value>
    using Requests = std::vector<std::shared_ptr<Request<Value>>>;
    using ClaimedPerksToken = Storehold::TestHandlerToken<void(const ClaimedPerks&, const ClaimedPerks&)>;

    // Only the cases for a single perk carry an id. The others have no fields, so two values of
    // the same type are equal.
    struct InvocationCase {
        struct FetchAvailablePerks {
            static constexpr std::string_view name = "fetchAvailablePerks";
            friend bool operator==(const FetchAvailablePerks&, const FetchAvailablePerks&) = default;
        };
        struct FetchClaimedPerks {
            static constexpr std::string_view name = "fetchClaimedPerks";
            friend bool operator==(const FetchClaimedPerks&, const FetchClaimedPerks&) = default;
        };
        // The id takes part in the comparison: fetchPerk(7) equals another fetchPerk(7) but not
        // fetchPerk(9).
        struct FetchPerk {
            static constexpr std::string_view name = "fetchPerk";
            std::int64_t id;
            // The tuple holds references to the members, not copies, so use it only while this
            // case is alive.
            auto fields() const { return std::tie(id); }
            friend bool operator==(const FetchPerk&, const FetchPerk&) = default;
        };
        // Has the same layout as FetchPerk but is a type of its own, which keeps the two lookups
        // apart in the log even for the same id.
        struct FetchClaimedPerk {
            static constexpr std::string_view name = "fetchClaimedPerk";
            std::int64_t id;
            auto fields() const { return std::tie(id); }
            friend bool operator==(const FetchClaimedPerk&, const FetchClaimedPerk&) = default;
        };
        struct ClaimPerk {
            static constexpr std::string_view name = "claimPerk";
            std::int64_t id;
            auto fields() const { return std::tie(id); }
            friend bool operator==(const ClaimPerk&, const ClaimPerk&) = default;
        };
        struct FetchProvenRecipes {
            static constexpr std::string_view name = "fetchProvenRecipes";
            friend bool operator==(const FetchProvenRecipes&, const FetchProvenRecipes&) = default;
        };
        struct FetchPremiumUserVoices {
            static constexpr std::string_view name = "fetchPremiumUserVoices";
            friend bool operator==(const FetchPremiumUserVoices&, const FetchPremiumUserVoices&) = default;
        };
        struct ObserveClaimedPerks {
            static constexpr std::string_view name = "observeClaimedPerks";
            friend bool operator==(const ObserveClaimedPerks&, const ObserveClaimedPerks&) = default;
        };
    };
    // A new operation needs its case added to this list as well as a factory below, since the
    // conversion from a case relies on the inherited constructors.
    class Invocation
        : public RecordedCall<InvocationCase::FetchAvailablePerks, InvocationCase::FetchClaimedPerks,
                              InvocationCase::FetchPerk, InvocationCase::FetchClaimedPerk, InvocationCase::ClaimPerk,
                              InvocationCase::FetchProvenRecipes, InvocationCase::FetchPremiumUserVoices,
                              InvocationCase::ObserveClaimedPerks> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation fetchAvailablePerks() { return InvocationCase::FetchAvailablePerks{}; }
        static Invocation fetchClaimedPerks() { return InvocationCase::FetchClaimedPerks{}; }
        static Invocation fetchPerk(std::int64_t id) { return InvocationCase::FetchPerk{id}; }
        static Invocation fetchClaimedPerk(std::int64_t id) { return InvocationCase::FetchClaimedPerk{id}; }
        static Invocation claimPerk(std::int64_t id) { return InvocationCase::ClaimPerk{id}; }
        static Invocation fetchProvenRecipes() { return InvocationCase::FetchProvenRecipes{}; }
        static Invocation fetchPremiumUserVoices() { return InvocationCase::FetchPremiumUserVoices{}; }
        static Invocation observeClaimedPerks() { return InvocationCase::ObserveClaimedPerks{}; }
    };

    MockPremiumPerksService();
    ~MockPremiumPerksService() override;

    // Overriding this changes what a reader sees, not what is recorded, because keep() and
    // observeClaimedPerks() write to the private log directly.
    virtual const std::vector<Invocation>& invocations() const { return invocations_; }
    // Requests are in call order and stay listed after they are completed, as nothing in this
    // class removes them. The list is empty until the first call, so check its size before
    // indexing.
    virtual const Requests<Entityset::PerksResponse>& fetchAvailablePerksRequests() const {
        return fetchAvailablePerksRequests_;
    }
    virtual const Requests<Entityset::ClaimedPerksResponse>& fetchClaimedPerksRequests() const {
        return fetchClaimedPerksRequests_;
    }
    virtual const Requests<Entityset::PerkResponse>& fetchPerkRequests() const { return fetchPerkRequests_; }
    // Has the same element type as claimPerkRequests(), so the compiler won't notice if the two
    // are mixed up.
    virtual const Requests<Entityset::ClaimedPerk>& fetchClaimedPerkRequests() const { return fetchClaimedPerkRequests_; }
    virtual const Requests<Entityset::ClaimedPerk>& claimPerkRequests() const { return claimPerkRequests_; }
    virtual const Requests<Entityset::ProvenRecipes>& fetchProvenRecipesRequests() const {
        return fetchProvenRecipesRequests_;
    }
    virtual const Requests<std::vector<Entityset::PremiumUserVoice>>& fetchPremiumUserVoicesRequests() const {
        return fetchPremiumUserVoicesRequests_;
    }
    // The claimed-perks observer; named like the tab reminder double's token.
    virtual const std::shared_ptr<ClaimedPerksToken>& lastObservePremiumTabReminderToken() const {
        return lastObservePremiumTabReminderToken_;
    }

    // The fetches and the claim below all go through keep(). A subclass that overrides one without
    // calling it here gets neither a log entry nor a kept request.
    std::shared_ptr<Endpointry::Request> fetchAvailablePerks(Completion<Entityset::PerksResponse> completionHandler) override {
        return keep(Invocation::fetchAvailablePerks(), fetchAvailablePerksRequests_, std::move(completionHandler));
    }
    std::shared_ptr<Endpointry::Request>
    fetchClaimedPerks(Completion<Entityset::ClaimedPerksResponse> completionHandler) override {
        return keep(Invocation::fetchClaimedPerks(), fetchClaimedPerksRequests_, std::move(completionHandler));
    }
    std::shared_ptr<Endpointry::Request> fetchPerk(std::int64_t id,
                                                   Completion<Entityset::PerkResponse> completionHandler) override {
        return keep(Invocation::fetchPerk(id), fetchPerkRequests_, std::move(completionHandler));
    }
    std::shared_ptr<Endpointry::Request> fetchClaimedPerk(std::int64_t id,
                                                          Completion<Entityset::ClaimedPerk> completionHandler) override {
        return keep(Invocation::fetchClaimedPerk(id), fetchClaimedPerkRequests_, std::move(completionHandler));
    }
    // Claiming has no side effects on the rest of the double: it doesn't fire the observer token
    // or complete a pending fetch. A test has to play out each of those steps itself.
    std::shared_ptr<Endpointry::Request> claimPerk(std::int64_t id,
                                                   Completion<Entityset::ClaimedPerk> completionHandler) override {
        return keep(Invocation::claimPerk(id), claimPerkRequests_, std::move(completionHandler));
    }
    std::shared_ptr<Endpointry::Request>
    fetchProvenRecipes(Completion<Entityset::ProvenRecipes> completionHandler) override {
        return keep(Invocation::fetchProvenRecipes(), fetchProvenRecipesRequests_, std::move(completionHandler));
    }
    std::shared_ptr<Endpointry::Request>
    fetchPremiumUserVoices(Completion<std::vector<Entityset::PremiumUserVoice>> completionHandler) override {
        return keep(Invocation::fetchPremiumUserVoices(), fetchPremiumUserVoicesRequests_, std::move(completionHandler));
    }
    // Logged by hand rather than through keep(), since an observer has a handler and a token
    // instead of a completion and a request.
    std::shared_ptr<Storehold::HandlerToken> observeClaimedPerks(ClaimedPerksHandler handler) override {
        invocations_.push_back(Invocation::observeClaimedPerks());
        // Replaces the previous token. After two calls only the second can be reached from here,
        // and the first lives on only while someone else, such as its subscriber, holds it.
        lastObservePremiumTabReminderToken_ = std::make_shared<ClaimedPerksToken>(std::move(handler));
        return lastObservePremiumTabReminderToken_;
    }

private:
    // Logs the call, then builds the request around the completion and files it. Positions in the
    // log and in a list differ once operations mix: after claimPerk(7) and fetchPerk(9) the log
    // has two entries, yet the request for 9 is at index 0 of fetchPerkRequests_.
    template <class Value>
    std::shared_ptr<Endpointry::Request> keep(Invocation invocation, Requests<Value>& requests,
                                              Completion<Value> completion) {
        invocations_.push_back(std::move(invocation));
        auto request = std::make_shared<Request<Value>>(std::move(completion));
        // Copies the pointer, not the request, so completing the listed entry acts on the object
        // the caller received.
        requests.push_back(request);
        return request;
    }

    // One log for all operations, which makes it the place to check the order between different
    // ones; the lists below only give the order within one.
    std::vector<Invocation> invocations_;
    Requests<Entityset::PerksResponse> fetchAvailablePerksRequests_;
    Requests<Entityset::ClaimedPerksResponse> fetchClaimedPerksRequests_;
    Requests<Entityset::PerkResponse> fetchPerkRequests_;
    Requests<Entityset::ClaimedPerk> fetchClaimedPerkRequests_;
    Requests<Entityset::ClaimedPerk> claimPerkRequests_;
    Requests<Entityset::ProvenRecipes> fetchProvenRecipesRequests_;
    Requests<std::vector<Entityset::PremiumUserVoice>> fetchPremiumUserVoicesRequests_;
    // Null until observeClaimedPerks is first called, so a test must subscribe before using it.
    std::shared_ptr<ClaimedPerksToken> lastObservePremiumTabReminderToken_;
};

} // namespace TesselAppBase

// Makes invocations usable in unordered sets and maps. It has to be declared before any code that
// needs this hash, so it directly follows the class.
template <>
struct std::hash<TesselAppBase::MockPremiumPerksService::Invocation> {
    std::size_t operator()(const TesselAppBase::MockPremiumPerksService::Invocation& invocation) const noexcept {
        return invocation.hashValue();
    }
};
