/*
 * Stands in for the premium referral service in tests that decide themselves when an answer
 * arrives. Each operation adds an entry to one common log and a test request to its own list, then
 * returns that request to the caller. The test checks the log for the order and the referral
 * codes, and completes a listed request to let the code under test go on. Until then the
 * completion stays stored in the request.
 */
#pragma once

#include "Outside/Endpointry/Testing/TestRequest.hpp"
#include "TesselAppBase/Main/Services/PremiumService/PremiumReferralServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Records each call and keeps every completion as a test request for the test to complete.
class MockPremiumReferralService final : public PremiumReferralServiceProtocol {
public:
    template <class Value>
    using Request = Endpointry::TestRequest<Value, Endpointry::NetworkError>;
    template <class Value>
    using Requests = std::vector<std::shared_ptr<Request<Value>>>;

    // Only the two cases that take a referral code hold data. Both own their string, so an entry
    // stays valid after the caller's argument is gone.
    struct InvocationCase {
        struct FetchPremiumReferral {
            static constexpr std::string_view name = "fetchPremiumReferral";
            std::string referralCode;
            // Refers to the string inside this case rather than copying it, so the tuple must not
            // outlive the case.
            auto fields() const { return std::tie(referralCode); }
            friend bool operator==(const FetchPremiumReferral&, const FetchPremiumReferral&) = default;
        };
        struct FetchPremiumReferrals {
            static constexpr std::string_view name = "fetchPremiumReferrals";
            friend bool operator==(const FetchPremiumReferrals&, const FetchPremiumReferrals&) = default;
        };
        // Keeps the code just as FetchPremiumReferral does, but as a separate type, so looking up
        // a code and updating its status are told apart in the log.
        struct UpdateReferralCodeStatus {
            static constexpr std::string_view name = "updateReferralCodeStatus";
            std::string referralCode;
            auto fields() const { return std::tie(referralCode); }
            friend bool operator==(const UpdateReferralCodeStatus&, const UpdateReferralCodeStatus&) = default;
        };
        struct FetchReferralReminder {
            static constexpr std::string_view name = "fetchReferralReminder";
            friend bool operator==(const FetchReferralReminder&, const FetchReferralReminder&) = default;
        };
        struct UpdateReferralReminder {
            static constexpr std::string_view name = "updateReferralReminder";
            friend bool operator==(const UpdateReferralReminder&, const UpdateReferralReminder&) = default;
        };
    };
    // The factories can return a bare case because the inherited constructors convert it to an
    // Invocation.
    class Invocation
        : public RecordedCall<InvocationCase::FetchPremiumReferral, InvocationCase::FetchPremiumReferrals,
                              InvocationCase::UpdateReferralCodeStatus, InvocationCase::FetchReferralReminder,
                              InvocationCase::UpdateReferralReminder> {
    public:
        using RecordedCall::RecordedCall;
        // Takes the string by value and moves it into the case, so a caller that passes a
        // temporary or a moved string avoids a copy.
        static Invocation fetchPremiumReferral(std::string referralCode) {
            return InvocationCase::FetchPremiumReferral{std::move(referralCode)};
        }
        static Invocation fetchPremiumReferrals() { return InvocationCase::FetchPremiumReferrals{}; }
        static Invocation updateReferralCodeStatus(std::string referralCode) {
            return InvocationCase::UpdateReferralCodeStatus{std::move(referralCode)};
        }
        static Invocation fetchReferralReminder() { return InvocationCase::FetchReferralReminder{}; }
        static Invocation updateReferralReminder() { return InvocationCase::UpdateReferralReminder{}; }
    };

    MockPremiumReferralService();
    ~MockPremiumReferralService() override;

    // The reference follows later calls, and growth may move the entries, so don't keep a pointer
    // to one across a call.
    const std::vector<Invocation>& invocations() const { return invocations_; }
    const Requests<Entityset::PremiumReferral>& fetchPremiumReferralRequests() const {
        return fetchPremiumReferralRequests_;
    }
    const Requests<std::vector<Entityset::PremiumReferral>>& fetchPremiumReferralsRequests() const {
        return fetchPremiumReferralsRequests_;
    }
    // Has the same type as updateReferralReminderRequests(), so mixing up the two lists would
    // still compile.
    const Requests<Entityset::Empty>& updateReferralCodeStatusRequests() const {
        return updateReferralCodeStatusRequests_;
    }
    const Requests<Entityset::ReferralReminder>& fetchReferralReminderRequests() const {
        return fetchReferralReminderRequests_;
    }
    const Requests<Entityset::Empty>& updateReferralReminderRequests() const { return updateReferralReminderRequests_; }

    // The code ends up only in the log entry; the request holds just the completion. To find the
    // request for a given code, use its position among the calls to this operation.
    std::shared_ptr<Endpointry::Request> fetchPremiumReferral(std::string referralCode,
                                                              Completion<Entityset::PremiumReferral> completion) override {
        return keep(Invocation::fetchPremiumReferral(std::move(referralCode)), fetchPremiumReferralRequests_,
                    std::move(completion));
    }
    std::shared_ptr<Endpointry::Request>
    fetchPremiumReferrals(Completion<std::vector<Entityset::PremiumReferral>> completion) override {
        return keep(Invocation::fetchPremiumReferrals(), fetchPremiumReferralsRequests_, std::move(completion));
    }
    // referralCode is moved from here and must not be read afterwards in this method.
    std::shared_ptr<Endpointry::Request> updateReferralCodeStatus(std::string referralCode,
                                                                  Completion<Entityset::Empty> completion) override {
        return keep(Invocation::updateReferralCodeStatus(std::move(referralCode)), updateReferralCodeStatusRequests_,
                    std::move(completion));
    }
    std::shared_ptr<Endpointry::Request> fetchReferralReminder(Completion<Entityset::ReferralReminder> completion) override {
        return keep(Invocation::fetchReferralReminder(), fetchReferralReminderRequests_, std::move(completion));
    }
    std::shared_ptr<Endpointry::Request> updateReferralReminder(Completion<Entityset::Empty> completion) override {
        return keep(Invocation::updateReferralReminder(), updateReferralReminderRequests_, std::move(completion));
    }

private:
    // Works on the list the caller names and returns the request as its base type. After
    // fetchPremiumReferral("A") and fetchPremiumReferral("B"), the log holds both codes in that
    // order, and entries 0 and 1 of fetchPremiumReferralRequests_ are the requests for A and B.
    template <class Value>
    std::shared_ptr<Endpointry::Request> keep(Invocation invocation, Requests<Value>& requests,
                                              Completion<Value> completion) {
        invocations_.push_back(std::move(invocation));
        // The completion is moved into the request, which is its only holder from here on in this
        // class; nothing in this method runs it.
        auto request = std::make_shared<Request<Value>>(std::move(completion));
        requests.push_back(request);
        return request;
    }

    // Entries are only ever added, so the counts cover the whole life of the object. Use a new
    // double for each test to start from an empty log.
    std::vector<Invocation> invocations_;
    Requests<Entityset::PremiumReferral> fetchPremiumReferralRequests_;
    Requests<std::vector<Entityset::PremiumReferral>> fetchPremiumReferralsRequests_;
    Requests<Entityset::Empty> updateReferralCodeStatusRequests_;
    Requests<Entityset::ReferralReminder> fetchReferralReminderRequests_;
    Requests<Entityset::Empty> updateReferralReminderRequests_;
};

} // namespace TesselAppBase
