/*
 * Lets a test play the admin tools store: setters write a private field and getters read it back.
 * Observing the overrides and resetting append to one list of invocations, which a test compares
 * with the calls it expects; reading or writing a setting leaves no record. Observing also wraps
 * the handler in a token that the mock and the caller share. The hash at the end lets the records
 * be kept in unordered containers.
 */
#pragma once

#include "Outside/Storehold/Testing/TestHandlerToken.hpp"
#include "TesselAppBase/Main/Session/AdminToolsDataStoreProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Developer settings kept in memory. Observations are kept for the test to fire; writing the
// overrides calls no observer, and reset() is only recorded. Every member may be overridden.
class MockAdminToolsDataStore : public AdminToolsDataStoreProtocol {
public:
    using OverridesToken = Storehold::TestHandlerToken<std::optional<AdminAnalyticsOverrides>>;

    struct InvocationCase {
        struct ObserveAnalyticsOverrides {
            static constexpr std::string_view name = "observeAnalyticsOverrides";
            // With no fields to differ, two records of this case are always equal.
            friend bool operator==(const ObserveAnalyticsOverrides&, const ObserveAnalyticsOverrides&) = default;
        };
        struct Reset {
            static constexpr std::string_view name = "reset";
            friend bool operator==(const Reset&, const Reset&) = default;
        };
    };
    // The inherited constructor is not explicit, so each factory can return a bare case struct and
    // have it converted.
    class Invocation : public RecordedCall<InvocationCase::ObserveAnalyticsOverrides, InvocationCase::Reset> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation observeAnalyticsOverrides() { return InvocationCase::ObserveAnalyticsOverrides{}; }
        static Invocation reset() { return InvocationCase::Reset{}; }
    };

    MockAdminToolsDataStore();
    // The only virtual function here without an inline body, so under the Itanium C++ ABI the
    // vtable is emitted with the .cpp file, which a test must link.
    ~MockAdminToolsDataStore() override;

    // Holds the calls in the order they were made. The reference follows later calls, but a
    // reference to one element may dangle once the next call is recorded.
    virtual const std::vector<Invocation>& invocations() const { return invocations_; }

    bool forcedRTLEnabled() const override { return forcedRTLEnabled_; }
    void setForcedRTLEnabled(bool enabled) override { forcedRTLEnabled_ = enabled; }

    // Belongs to no requirement; nothing here reads it.
    virtual std::string guid() const { return guid_; }
    virtual void setGuid(std::string guid) { guid_ = std::move(guid); }

    bool isConsoleLoggingEnabled() const override { return isConsoleLoggingEnabled_; }
    void setIsConsoleLoggingEnabled(bool enabled) override { isConsoleLoggingEnabled_ = enabled; }

    std::optional<AdminAnalyticsOverrides> analyticsOverrides() const override { return analyticsOverrides_; }
    void setAnalyticsOverrides(std::optional<AdminAnalyticsOverrides> overrides) override {
        analyticsOverrides_ = std::move(overrides);
    }

    virtual const std::vector<std::shared_ptr<OverridesToken>>& observeAnalyticsOverridesHandlers() const {
        return observeAnalyticsOverridesHandlers_;
    }
    // Replaces the whole list. A token left out of the new one lives on only while someone else
    // holds it.
    virtual void setObserveAnalyticsOverridesHandlers(std::vector<std::shared_ptr<OverridesToken>> handlers) {
        observeAnalyticsOverridesHandlers_ = std::move(handlers);
    }
    [[nodiscard]] std::shared_ptr<Storehold::HandlerToken> observeAnalyticsOverrides(
        AnalyticsOverridesHandler handler) override {
        invocations_.push_back(Invocation::observeAnalyticsOverrides());
        auto token = std::make_shared<OverridesToken>(std::move(handler));
        // Copies the list, appends and writes it back through the two virtual accessors, so that a
        // subclass overriding either one takes part in each registration. Appending to the field
        // directly would bypass it.
        auto handlers = observeAnalyticsOverridesHandlers();
        // The list takes its own shared reference, so the token survives a caller that drops the
        // returned one.
        handlers.push_back(token);
        setObserveAnalyticsOverridesHandlers(std::move(handlers));
        return token;
    }

    AdminToolsEnvironment serverEnvironment() const override { return serverEnvironment_; }
    void setServerEnvironment(AdminToolsEnvironment environment) override { serverEnvironment_ = environment; }

    std::optional<Foundation::URL> launchURL() const override { return launchURL_; }
    virtual void setLaunchURL(std::optional<Foundation::URL> url) { launchURL_ = std::move(url); }

    std::optional<float> windowLayerSpeed() const override { return windowLayerSpeed_; }
    virtual void setWindowLayerSpeed(std::optional<float> speed) { windowLayerSpeed_ = speed; }

    // Recorded only: every setting keeps its value.
    void reset() override { invocations_.push_back(Invocation::reset()); }

private:
    std::vector<Invocation> invocations_;
    // The initializers of the flags and the enum are needed: a constructor defaulted in the .cpp
    // file counts as user-provided, so even value-initialization would leave these fields
    // indeterminate.
    bool forcedRTLEnabled_ = false;
    std::string guid_;
    bool isConsoleLoggingEnabled_ = false;
    std::optional<AdminAnalyticsOverrides> analyticsOverrides_;
    std::vector<std::shared_ptr<OverridesToken>> observeAnalyticsOverridesHandlers_;
    AdminToolsEnvironment serverEnvironment_ = AdminToolsEnvironment::staging;
    std::optional<Foundation::URL> launchURL_;
    std::optional<float> windowLayerSpeed_;
};

} // namespace TesselAppBase

// Equal invocations hash alike. Neither case has fields, so only the case index, 0 for observing
// and 1 for resetting, tells their hashes apart.
template <>
struct std::hash<TesselAppBase::MockAdminToolsDataStore::Invocation> {
    std::size_t operator()(const TesselAppBase::MockAdminToolsDataStore::Invocation& invocation) const noexcept {
        return invocation.hashValue();
    }
};
