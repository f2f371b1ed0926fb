/*
 * Turns calls on the premium tab reminder service into data that a test can inspect and drive. A
 * call first appends a case to one shared record, then wraps the caller's completion or handler in
 * a test object that is both stored and returned, so the test and the code under test hold the
 * same object. Fetches and deletions pile up in their own lists in call order, while a new
 * observation replaces the one before.
 */
#pragma once

#include "Outside/Endpointry/Testing/TestRequest.hpp"
#include "Outside/Storehold/Testing/TestHandlerToken.hpp"
#include "TesselAppBase/Main/Services/PremiumService/PremiumTabReminderServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Records each call, keeps the completions as test requests and the newest observer as a test
// token; completes and calls nothing itself. Every member may be overridden.
class MockPremiumTabReminderService : public PremiumTabReminderServiceProtocol {
public:
    using ReminderRequest = Endpointry::TestRequest<Entityset::PremiumTabReminder, Endpointry::NetworkError>;
    using DeleteRequest = Endpointry::TestRequest<Entityset::Empty, Endpointry::NetworkError>;
    using ReminderToken = Storehold::TestHandlerToken<bool>;

    // The cases have no data members, so two values of the same case type are equal; the static
    // name takes no part in the defaulted comparison.
    struct InvocationCase {
        struct FetchPremiumTabReminder {
            static constexpr std::string_view name = "fetchPremiumTabReminder";
            friend bool operator==(const FetchPremiumTabReminder&, const FetchPremiumTabReminder&) = default;
        };
        struct DeletePremiumTabReminder {
            static constexpr std::string_view name = "deletePremiumTabReminder";
            friend bool operator==(const DeletePremiumTabReminder&, const DeletePremiumTabReminder&) = default;
        };
        struct ObservePremiumTabReminder {
            static constexpr std::string_view name = "observePremiumTabReminder";
            friend bool operator==(const ObservePremiumTabReminder&, const ObservePremiumTabReminder&) = default;
        };
    };
    // The inherited constructors let a bare case convert to an Invocation. The factories below
    // return cases and rely on that conversion.
    class Invocation : public RecordedCall<InvocationCase::FetchPremiumTabReminder,
                                           InvocationCase::DeletePremiumTabReminder,
                                           InvocationCase::ObservePremiumTabReminder> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation fetchPremiumTabReminder() { return InvocationCase::FetchPremiumTabReminder{}; }
        static Invocation deletePremiumTabReminder() { return InvocationCase::DeletePremiumTabReminder{}; }
        static Invocation observePremiumTabReminder() { return InvocationCase::ObservePremiumTabReminder{}; }
    };

    MockPremiumTabReminderService();
    ~MockPremiumTabReminderService() override;

    // Returns the live vector, not a snapshot: a later call on the mock appends to it and may
    // reallocate, so don't keep references to its elements across calls.
    virtual const std::vector<Invocation>& invocations() const { return invocations_; }
    // The index follows fetch order, not the position in the shared record. After fetch, delete,
    // fetch the record has three entries, this list two and the delete list one.
    virtual const std::vector<std::shared_ptr<ReminderRequest>>& fetchPremiumTabReminderRequests() const {
        return fetchPremiumTabReminderRequests_;
    }
    virtual const std::vector<std::shared_ptr<DeleteRequest>>& deletePremiumTabReminderRequests() const {
        return deletePremiumTabReminderRequests_;
    }
    // Null until the first observation.
    virtual const std::shared_ptr<ReminderToken>& lastObservePremiumTabReminderToken() const {
        return lastObservePremiumTabReminderToken_;
    }

    // The list and the caller share ownership of one request, so the test can still reach it after
    // the caller drops its pointer.
    std::shared_ptr<Endpointry::Request>
    fetchPremiumTabReminder(Completion<Entityset::PremiumTabReminder> completionHandler) override {
        invocations_.push_back(Invocation::fetchPremiumTabReminder());
        auto request = std::make_shared<ReminderRequest>(std::move(completionHandler));
        fetchPremiumTabReminderRequests_.push_back(request);
        return request;
    }
    std::shared_ptr<Endpointry::Request> deletePremiumTabReminder(Completion<Entityset::Empty> completionHandler) override {
        invocations_.push_back(Invocation::deletePremiumTabReminder());
        auto request = std::make_shared<DeleteRequest>(std::move(completionHandler));
        deletePremiumTabReminderRequests_.push_back(request);
        return request;
    }
    // Overwrites the stored pointer: two observations leave two records but one token here, and
    // the first token lives on only while another holder keeps it.
    std::shared_ptr<Storehold::HandlerToken> observePremiumTabReminder(std::function<void(bool)> handler) override {
        invocations_.push_back(Invocation::observePremiumTabReminder());
        lastObservePremiumTabReminderToken_ = std::make_shared<ReminderToken>(std::move(handler));
        return lastObservePremiumTabReminderToken_;
    }

private:
    std::vector<Invocation> invocations_;
    std::vector<std::shared_ptr<ReminderRequest>> fetchPremiumTabReminderRequests_;
    std::vector<std::shared_ptr<DeleteRequest>> deletePremiumTabReminderRequests_;
    std::shared_ptr<ReminderToken> lastObservePremiumTabReminderToken_;
};

} // namespace TesselAppBase

// Must be visible before code hashes an Invocation, for example in a std::unordered_set. Equal
// invocations have to give equal hashValue() results.
template <>
struct std::hash<TesselAppBase::MockPremiumTabReminderService::Invocation> {
    std::size_t operator()(const TesselAppBase::MockPremiumTabReminderService::Invocation& invocation) const noexcept {
        return invocation.hashValue();
    }
};
