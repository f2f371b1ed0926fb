/*
 * Each override of the reporter protocol turns its call into an Invocation and appends it to one
 * vector, which a test reads back in call order through invocations(). An Invocation is a
 * RecordedCall over four case structs. The static factories build both the recorded entries and
 * the values a test expects, so the two sides are made the same way. The class has no means of
 * clearing the record, so it spans the life of the object.
 */
#pragma once

#include "TesselAppBase/Main/Errors/CrashlyticsProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace TesselAppBase {

// Records what the crash reporter is told. Custom values and errors are not kept: only the key,
// and that an error came.
class MockCrashlytics final : public CrashlyticsProtocol {
public:
    struct InvocationCase {
        struct SetUserId {
            static constexpr std::string_view name = "setUserId";
            // An absent id stays apart from an empty one: std::nullopt and "" do not compare
            // equal.
            std::optional<std::string> userId;
            // std::tie holds a reference to the member, so the tuple must not outlive this case.
            auto fields() const { return std::tie(userId); }
            friend bool operator==(const SetUserId&, const SetUserId&) = default;
        };
        struct SetCustomValue {
            static constexpr std::string_view name = "setCustomValue";
            std::string key;
            auto fields() const { return std::tie(key); }
            friend bool operator==(const SetCustomValue&, const SetCustomValue&) = default;
        };
        struct Log {
            static constexpr std::string_view name = "log";
            std::string message;
            auto fields() const { return std::tie(message); }
            friend bool operator==(const Log&, const Log&) = default;
        };
        struct RecordError {
            static constexpr std::string_view name = "recordError";
            friend bool operator==(const RecordError&, const RecordError&) = default;
        };
    };
    // The inherited constructors let each factory return a bare case struct, which converts to an
    // Invocation on the way out.
    class Invocation : public RecordedCall<InvocationCase::SetUserId, InvocationCase::SetCustomValue,
                                           InvocationCase::Log, InvocationCase::RecordError> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation setUserId(std::optional<std::string> userId) {
            return InvocationCase::SetUserId{std::move(userId)};
        }
        static Invocation setCustomValue(std::string key) { return InvocationCase::SetCustomValue{std::move(key)}; }
        static Invocation log(std::string message) { return InvocationCase::Log{std::move(message)}; }
        static Invocation recordError() { return InvocationCase::RecordError{}; }
    };

    MockCrashlytics();
    ~MockCrashlytics() override;

    // Refers to the live vector: later calls show up in it, and a reference to one element may
    // dangle once another call is recorded.
    const std::vector<Invocation>& invocations() const { return invocations_; }

    void setUserID(std::optional<std::string> userID) override {
        invocations_.push_back(Invocation::setUserId(std::move(userID)));
    }
    // The value is dropped, so two calls with the same key and different values leave equal
    // SetCustomValue cases.
    void setCustomValue(std::optional<Foundation::AnyValue>, const std::string& key) override {
        invocations_.push_back(Invocation::setCustomValue(key));
    }
    void record(Base::AnyError) override { invocations_.push_back(Invocation::recordError()); }
    void log(const std::string& line) override { invocations_.push_back(Invocation::log(line)); }

private:
    std::vector<Invocation> invocations_;
};

} // namespace TesselAppBase
