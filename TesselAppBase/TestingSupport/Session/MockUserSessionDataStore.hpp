#pragma once

#include "Outside/Storehold/Testing/TestHandlerToken.hpp"
#include "TesselAppBase/Main/Session/UserSessionDataStoreProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Records each call and keeps the session in memory: what is set is what later reads answer.
// It never announces a change; the test fires the kept update tokens itself.
class MockUserSessionDataStore final : public UserSessionDataStoreProtocol {
public:
    using UpdateToken =
        Storehold::TestHandlerToken<void(const std::optional<Core::UserSession>&, const std::optional<Core::UserSession>&)>;

    struct InvocationCase {
        struct GetCurrentSession {
            static constexpr std::string_view name = "getCurrentSession";
            friend bool operator==(const GetCurrentSession&, const GetCurrentSession&) = default;
        };
        struct SetCurrentSession {
            static constexpr std::string_view name = "setCurrentSession";
            Core::UserSession session;
            auto fields() const {
                return std::make_tuple(session.isRegisteredUser(), session.region(), session.token(), session.userId());
            }
            friend bool operator==(const SetCurrentSession&, const SetCurrentSession&) = default;
        };
        struct AddUpdateHandler {
            static constexpr std::string_view name = "addUpdateHandler";
            friend bool operator==(const AddUpdateHandler&, const AddUpdateHandler&) = default;
        };
    };
    class Invocation : public RecordedCall<InvocationCase::GetCurrentSession, InvocationCase::SetCurrentSession,
                                           InvocationCase::AddUpdateHandler> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation getCurrentSession() { return InvocationCase::GetCurrentSession{}; }
        static Invocation setCurrentSession(Core::UserSession session) {
            return InvocationCase::SetCurrentSession{std::move(session)};
        }
        static Invocation addUpdateHandler() { return InvocationCase::AddUpdateHandler{}; }
    };

    MockUserSessionDataStore();
    ~MockUserSessionDataStore() override;

    const std::vector<Invocation>& invocations() const { return invocations_; }

    // Both the stub that getCurrentSession() answers and the storage that setCurrentSession() writes.
    const std::optional<Core::UserSession>& getCurrentSessionResult() const { return getCurrentSessionResult_; }
    void setGetCurrentSessionResult(std::optional<Core::UserSession> session) {
        getCurrentSessionResult_ = std::move(session);
    }

    const std::vector<std::shared_ptr<UpdateToken>>& updateHandlerTokens() const { return updateHandlerTokens_; }

    std::optional<Core::UserSession> getCurrentSession() const override {
        invocations_.push_back(Invocation::getCurrentSession());
        return getCurrentSessionResult_;
    }
    // Stores even an equal session, and calls no handler.
    void setCurrentSession(const Core::UserSession& session) override {
        invocations_.push_back(Invocation::setCurrentSession(session));
        getCurrentSessionResult_ = session;
    }
    // Keeps one token and hands back another made from the same handler, so that whatever the
    // code under test does with its token, the test can still fire the handler.
    [[nodiscard]] std::shared_ptr<Storehold::HandlerToken> addUpdateHandler(UpdateHandler handler) override {
        invocations_.push_back(Invocation::addUpdateHandler());
        updateHandlerTokens_.push_back(std::make_shared<UpdateToken>(handler));
        return std::make_shared<UpdateToken>(std::move(handler));
    }

private:
    // getCurrentSession() is a const requirement and still records.
    mutable std::vector<Invocation> invocations_;
    std::optional<Core::UserSession> getCurrentSessionResult_;
    std::vector<std::shared_ptr<UpdateToken>> updateHandlerTokens_;
};

} // namespace TesselAppBase
