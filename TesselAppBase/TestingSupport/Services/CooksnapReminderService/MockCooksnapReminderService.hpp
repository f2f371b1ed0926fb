/*
 * Stands in for the cooksnap reminder service in tests and answers from preset results. A test
 * sets a result, passes the object to the code under test, then reads invocations() to see which
 * operations ran and in what order. The two fetches run their completion before they return, so
 * the outcome is there as soon as the call ends. Both results start as failures, so a test that
 * needs a success must set it before the call.
 */
#pragma once

#include "TesselAppBase/Main/Services/CooksnapReminderService/CooksnapReminderServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/MockNetworkError.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Records each call; the two fetches answer at once from the stubs, the four record and dismiss
// operations never call their completion.
class MockCooksnapReminderService final : public CooksnapReminderServiceProtocol {
public:
    using ReminderStub = Base::Result<Entityset::CooksnapReminder, Endpointry::NetworkError>;
    using PassiveReminderStub = Base::Result<std::vector<Entityset::RecipeThumbnailTitleAndUser>, Endpointry::NetworkError>;

    // One empty type per operation. With no fields to compare, two values of the same type are
    // equal, so the ids and the dismissal passed to the service can't be checked through the log.
    struct InvocationCase {
        struct GetReminder {
            static constexpr std::string_view name = "getReminder";
            friend bool operator==(const GetReminder&, const GetReminder&) = default;
        };
        struct GetPassiveReminder {
            static constexpr std::string_view name = "getPassiveReminder";
            friend bool operator==(const GetPassiveReminder&, const GetPassiveReminder&) = default;
        };
        struct RecordReminder {
            static constexpr std::string_view name = "recordReminder";
            friend bool operator==(const RecordReminder&, const RecordReminder&) = default;
        };
        struct RecordPassiveReminder {
            static constexpr std::string_view name = "recordPassiveReminder";
            friend bool operator==(const RecordPassiveReminder&, const RecordPassiveReminder&) = default;
        };
        struct DismissReminder {
            static constexpr std::string_view name = "dismissReminder";
            friend bool operator==(const DismissReminder&, const DismissReminder&) = default;
        };
        struct DismissPassiveReminder {
            static constexpr std::string_view name = "dismissPassiveReminder";
            friend bool operator==(const DismissPassiveReminder&, const DismissPassiveReminder&) = default;
        };
    };
    // Holds one of the cases above. The inherited constructors let each factory return a bare
    // case, which converts to an Invocation on return.
    class Invocation
        : public RecordedCall<InvocationCase::GetReminder, InvocationCase::GetPassiveReminder,
                              InvocationCase::RecordReminder, InvocationCase::RecordPassiveReminder,
                              InvocationCase::DismissReminder, InvocationCase::DismissPassiveReminder> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation getReminder() { return InvocationCase::GetReminder{}; }
        static Invocation getPassiveReminder() { return InvocationCase::GetPassiveReminder{}; }
        static Invocation recordReminder() { return InvocationCase::RecordReminder{}; }
        static Invocation recordPassiveReminder() { return InvocationCase::RecordPassiveReminder{}; }
        static Invocation dismissReminder() { return InvocationCase::DismissReminder{}; }
        static Invocation dismissPassiveReminder() { return InvocationCase::DismissPassiveReminder{}; }
    };

    MockCooksnapReminderService();
    ~MockCooksnapReminderService() override;

    // Gives the live log, not a copy: later calls add to it and may move its elements, so don't
    // hold a reference to an element across a call.
    const std::vector<Invocation>& invocations() const { return invocations_; }
    const ReminderStub& getReminderResult() const { return getReminderResult_; }
    // Holds for every later getReminder call until it is set again.
    void setGetReminderResult(ReminderStub result) { getReminderResult_ = std::move(result); }
    const PassiveReminderStub& getPassiveReminderResult() const { return getPassiveReminderResult_; }
    void setGetPassiveReminderResult(PassiveReminderStub result) { getPassiveReminderResult_ = std::move(result); }

    // Logs before answering, so a completion that reads invocations() already finds this call, and
    // calls made from inside it are logged after it.
    void getReminder(Completion<Entityset::CooksnapReminder> completionHandler) override {
        invocations_.push_back(Invocation::getReminder());
        // The completion gets a copy that it may move from, which leaves the stub whole for the
        // next call. A completion that sets a new result doesn't change the one it was given.
        ReminderStub copy = getReminderResult_;
        completionHandler(std::move(copy));
    }
    void getPassiveReminder(Completion<std::vector<Entityset::RecipeThumbnailTitleAndUser>> completionHandler) override {
        invocations_.push_back(Invocation::getPassiveReminder());
        PassiveReminderStub copy = getPassiveReminderResult_;
        completionHandler(std::move(copy));
    }
    // Recorded only; the completions are never called.
    void recordReminder(std::int64_t, Completion<Entityset::CooksnapReminder> = {}) override {
        invocations_.push_back(Invocation::recordReminder());
    }
    void recordPassiveReminder(std::int64_t, Completion<Entityset::Empty> = {}) override {
        invocations_.push_back(Invocation::recordPassiveReminder());
    }
    void dismissReminder(const Entityset::CooksnapReminderDismissal&, Completion<Entityset::Empty> = {}) override {
        invocations_.push_back(Invocation::dismissReminder());
    }
    void dismissPassiveReminder(std::int64_t, Completion<Entityset::Empty> = {}) override {
        invocations_.push_back(Invocation::dismissPassiveReminder());
    }

private:
    std::vector<Invocation> invocations_;
    // Starts as a failure, so a fetch the test did not prepare takes the caller's error path.
    ReminderStub getReminderResult_ = ReminderStub::failure(MockNetworkError::standard());
    PassiveReminderStub getPassiveReminderResult_ = PassiveReminderStub::failure(MockNetworkError::standard());
};

} // namespace TesselAppBase

// Lets an Invocation be a key in the unordered containers. Equal invocations must hash alike, so
// hashValue() has to stay in step with the cases' comparison.
template <>
struct std::hash<TesselAppBase::MockCooksnapReminderService::Invocation> {
    std::size_t operator()(const TesselAppBase::MockCooksnapReminderService::Invocation& invocation) const noexcept {
        return invocation.hashValue();
    }
};
