/*
 * Gives a test stubbed results to set, a call log to read and lists of handler tokens to fire. The
 * two kinds of change have separate token lists, while the four protocol calls share one log,
 * which therefore shows their relative order. The stub and token accessors leave no entry in the
 * log. Setting a result runs no handler, so a test that simulates a change sets the new result
 * first and then fires the tokens; a handler that reads the service then sees the new value.
 */
#pragma once

#include "Outside/Storehold/Testing/TestHandlerToken.hpp"
#include "TesselAppBase/Main/Services/AccessibilityService/AccessibilityServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace TesselAppBase {

// Records every call (reads included) and keeps every observer as a test token, which the test
// fires through its action; the double never fires or invalidates them itself.
class MockAccessibilityService final : public AccessibilityServiceProtocol {
public:
    using HandlerToken = Storehold::TestHandlerToken<void>;

    // The cases carry no data: for a registration the log tells that a handler was added, and the
    // handler itself is found in the token list.
    struct InvocationCase {
        struct IsVoiceOverEnabled {
            static constexpr std::string_view name = "isVoiceOverEnabled";
            friend bool operator==(const IsVoiceOverEnabled&, const IsVoiceOverEnabled&) = default;
        };
        struct AddVoiceOverStatusChangeHandler {
            static constexpr std::string_view name = "addVoiceOverStatusChangeHandler";
            friend bool operator==(const AddVoiceOverStatusChangeHandler&, const AddVoiceOverStatusChangeHandler&) = default;
        };
        struct ContentSizeCategory {
            static constexpr std::string_view name = "contentSizeCategory";
            friend bool operator==(const ContentSizeCategory&, const ContentSizeCategory&) = default;
        };
        struct AddContentSizeCategoryChangeHandler {
            static constexpr std::string_view name = "addContentSizeCategoryChangeHandler";
            friend bool operator==(const AddContentSizeCategoryChangeHandler&,
                                   const AddContentSizeCategoryChangeHandler&) = default;
        };
    };
    class Invocation
        : public RecordedCall<InvocationCase::IsVoiceOverEnabled, InvocationCase::AddVoiceOverStatusChangeHandler,
                              InvocationCase::ContentSizeCategory, InvocationCase::AddContentSizeCategoryChangeHandler> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation isVoiceOverEnabled() { return InvocationCase::IsVoiceOverEnabled{}; }
        static Invocation addVoiceOverStatusChangeHandler() { return InvocationCase::AddVoiceOverStatusChangeHandler{}; }
        static Invocation contentSizeCategory() { return InvocationCase::ContentSizeCategory{}; }
        static Invocation addContentSizeCategoryChangeHandler() {
            return InvocationCase::AddContentSizeCategoryChangeHandler{};
        }
    };

    MockAccessibilityService();
    ~MockAccessibilityService() override;

    // Returns the live log, not a snapshot: later calls and reset() change what the reference
    // shows.
    const std::vector<Invocation>& invocations() const { return invocations_; }

    bool isVoiceOverEnabledResult() const { return isVoiceOverEnabledResult_; }
    void setIsVoiceOverEnabledResult(bool result) { isVoiceOverEnabledResult_ = result; }
    // Tokens stand in order of registration, so after two registrations the newest is at index 1.
    // The elements have the concrete test type, while the protocol call returns the base type.
    const std::vector<std::shared_ptr<HandlerToken>>& addVoiceOverStatusChangeHandlers() const {
        return addVoiceOverStatusChangeHandlers_;
    }
    // Swaps the whole list and so gives up the double's share of the old tokens. One that a caller
    // still holds lives on but can no longer be reached from here.
    void setAddVoiceOverStatusChangeHandlers(std::vector<std::shared_ptr<HandlerToken>> tokens) {
        addVoiceOverStatusChangeHandlers_ = std::move(tokens);
    }
    UIKit::UIContentSizeCategory contentSizeCategoryResult() const { return contentSizeCategoryResult_; }
    void setContentSizeCategoryResult(UIKit::UIContentSizeCategory result) { contentSizeCategoryResult_ = result; }
    const std::vector<std::shared_ptr<HandlerToken>>& addContentSizeCategoryChangeHandlers() const {
        return addContentSizeCategoryChangeHandlers_;
    }
    void setAddContentSizeCategoryChangeHandlers(std::vector<std::shared_ptr<HandlerToken>> tokens) {
        addContentSizeCategoryChangeHandlers_ = std::move(tokens);
    }

    bool isVoiceOverEnabled() const override;
    // The return type is spelled with its namespace because plain HandlerToken means the test
    // token inside this class.
    std::shared_ptr<Storehold::HandlerToken> addVoiceOverStatusChangeHandler(Handler handler) override;
    UIKit::UIContentSizeCategory contentSizeCategory() const override;
    std::shared_ptr<Storehold::HandlerToken> addContentSizeCategoryChangeHandler(Handler handler) override;

    // Empties invocations; results and kept tokens stay.
    void reset() { invocations_.clear(); }

private:
    // The protocol's reads are const and still recorded.
    mutable std::vector<Invocation> invocations_;
    bool isVoiceOverEnabledResult_ = false;
    std::vector<std::shared_ptr<HandlerToken>> addVoiceOverStatusChangeHandlers_;
    // A read before any setter call returns this value; large is also the platform's default text
    // size.
    UIKit::UIContentSizeCategory contentSizeCategoryResult_ = UIKit::UIContentSizeCategory::large;
    std::vector<std::shared_ptr<HandlerToken>> addContentSizeCategoryChangeHandlers_;
};

} // namespace TesselAppBase

// Lets an Invocation be a key in unordered containers. It has to follow the class, since a nested
// type cannot be named before its enclosing class is defined, and precede any use that would
// instantiate the hash.
template <>
struct std::hash<TesselAppBase::MockAccessibilityService::Invocation> {
    // Because of noexcept, an exception leaving hashValue() would end the program.
    std::size_t operator()(const TesselAppBase::MockAccessibilityService::Invocation& invocation) const noexcept {
        return invocation.hashValue();
    }
};
