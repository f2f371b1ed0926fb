/*
 * Stands in for the unread-count service in tests: it holds a dictionary of counts, pushes it to
 * one subscriber and answers device calls synchronously. Both setters and
 * updateUncheckedCounts(counts) end up in notify(), which runs the subscriber's handler before the
 * setter returns. Registering and unregistering follow one pattern: log the token, then complete
 * with the preset error or a built device. An error has to be preset before the call it should
 * affect.
 */
#pragma once

#include "Outside/Storehold/Testing/TestHandlerToken.hpp"
#include "TesselAppBase/Main/Services/ChimeService/ChimeServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Unread counts that a test presets; every assignment, equal counts included, is announced to
// the newest subscriber. Device registration answers at once with a device made from the call,
// or with the preset error. Only updateUncheckedCounts(counts) is recorded.
class MockChimeService final : public ChimeServiceProtocol {
public:
    using CountsToken = Storehold::TestHandlerToken<void(ChimeServiceProtocol&, const Counts&)>;

    struct InvocationCase {
        struct UpdateUncheckedCounts {
            static constexpr std::string_view name = "updateUncheckedCounts";
            Counts counts;
            auto fields() const { return std::tie(counts); }
            friend bool operator==(const UpdateUncheckedCounts&, const UpdateUncheckedCounts&) = default;
        };
    };
    // Inheriting the base constructors lets the factory below return a bare case struct, which
    // converts to Invocation.
    class Invocation : public RecordedCall<InvocationCase::UpdateUncheckedCounts> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation updateUncheckedCounts(Counts counts) {
            return InvocationCase::UpdateUncheckedCounts{std::move(counts)};
        }
    };

    MockChimeService();
    ~MockChimeService() override;

    const std::vector<Invocation>& invocations() const { return invocations_; }

    Counts uncheckedCounts() const override { return uncheckedCounts_; }
    // Both notify the subscriber with the whole stored dictionary, without comparing.
    void setUncheckedCounts(Counts counts) {
        uncheckedCounts_ = std::move(counts);
        notify();
    }
    // Touches one entry and keeps the others: with counts 2 and 5 for two types, setting the first
    // to 0 leaves 0 and 5, and the subscriber gets both. A type not yet present is added.
    void setUncheckedCount(Entityset::ChimeType type, std::int64_t count) {
        uncheckedCounts_[type] = count;
        notify();
    }

    const std::vector<std::string>& registerAttempts() const { return registerAttempts_; }
    void setRegisterAttempts(std::vector<std::string> attempts) { registerAttempts_ = std::move(attempts); }
    const std::optional<Endpointry::NetworkError>& registerError() const { return registerError_; }
    // The error stays until replaced, so later registrations fail too; pass an empty optional to
    // make them succeed again.
    void setRegisterError(std::optional<Endpointry::NetworkError> error) { registerError_ = std::move(error); }
    const std::vector<std::string>& unregisterAttempts() const { return unregisterAttempts_; }
    void setUnregisterAttempts(std::vector<std::string> attempts) { unregisterAttempts_ = std::move(attempts); }
    const std::optional<Endpointry::NetworkError>& unregisterError() const { return unregisterError_; }
    void setUnregisterError(std::optional<Endpointry::NetworkError> error) { unregisterError_ = std::move(error); }

    const std::shared_ptr<CountsToken>& handlerToken() const { return handlerToken_; }

    // Replaces the earlier subscriber; the handler is not called now.
    std::shared_ptr<Storehold::HandlerToken> subscribeToUncheckedCountsUpdates(CountsHandler handler) override {
        // Shared with the caller, so the token outlives a caller that drops its copy.
        handlerToken_ = std::make_shared<CountsToken>(std::move(handler));
        return handlerToken_;
    }

    void register_(std::string deviceToken, std::unordered_set<Entityset::ChimeType> appBadgeSubscriptions,
                   std::unordered_set<RemoteNotification::NotificationType> notificationTypes,
                   DeviceCompletion completion) override {
        // Logged before the error check, so refused attempts appear too. The string is copied here
        // because the device takes it by move below.
        registerAttempts_.push_back(deviceToken);
        if (registerError_) {
            completion(Base::Result<Entityset::Device, Endpointry::NetworkError>::failure(*registerError_));
            return;
        }
        Entityset::Device device;
        device.token = std::move(deviceToken);
        device.appBadgeSubscriptions = std::move(appBadgeSubscriptions);
        device.pushNotificationSubscriptions.reserve(notificationTypes.size());
        // The set is unordered, so the order of these raw values is unspecified.
        for (const auto& type : notificationTypes) device.pushNotificationSubscriptions.emplace_back(type.rawValue());
        completion(Base::Result<Entityset::Device, Endpointry::NetworkError>::success(std::move(device)));
    }
    // Works like register_, but the device it reports is given just the token; its other fields
    // keep their defaults.
    void unregister(std::string deviceToken, DeviceCompletion completion) override {
        unregisterAttempts_.push_back(deviceToken);
        if (unregisterError_) {
            completion(Base::Result<Entityset::Device, Endpointry::NetworkError>::failure(*unregisterError_));
            return;
        }
        Entityset::Device device;
        device.token = std::move(deviceToken);
        completion(Base::Result<Entityset::Device, Endpointry::NetworkError>::success(std::move(device)));
    }

    // Not faked: the completion is never called.
    void updateUncheckedCounts(Completion) override {}
    // Stores and notifies first, then records.
    void updateUncheckedCounts(Counts counts) override {
        // Passes a copy, because the record takes the original by move afterwards. A handler that
        // reads invocations() during this call does not find it there yet.
        setUncheckedCounts(counts);
        invocations_.push_back(Invocation::updateUncheckedCounts(std::move(counts)));
    }
    // Neither of these two changes the counts, notifies or leaves a record, and the completion
    // here is not called.
    void markItemsAsChecked(Completion) override {}
    void markItemAsRead(std::int64_t) override {}

private:
    // Holding its own reference to the token keeps the handler alive if it subscribes again and
    // replaces handlerToken_ while running. Without a subscriber the counts are stored silently. A
    // handler that sets counts re-enters this method, and the inner delivery finishes before the
    // outer one returns.
    void notify() {
        // A copy, so that a handler that assigns the counts does not change what it is reading.
        if (auto token = handlerToken_) {
            const Counts counts = uncheckedCounts_;
            token->action(*this, counts);
        }
    }

    std::vector<Invocation> invocations_;
    Counts uncheckedCounts_;
    std::vector<std::string> registerAttempts_;
    std::optional<Endpointry::NetworkError> registerError_;
    std::vector<std::string> unregisterAttempts_;
    std::optional<Endpointry::NetworkError> unregisterError_;
    // Null until the first subscription.
    std::shared_ptr<CountsToken> handlerToken_;
};

} // namespace TesselAppBase
