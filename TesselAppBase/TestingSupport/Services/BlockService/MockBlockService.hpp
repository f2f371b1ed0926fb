/*
 * A protocol call appends to the log before it does anything else, so its entry is already visible
 * when a completion runs. Fetch, block and unblock pass a copy of their stub to the completion
 * before they return, on the caller's own stack, so a test has to set the stub before it makes the
 * call. Subscribing wraps the handler in a token that the double and the subscriber share, and
 * stubChangeBlockedUser() fires that token.
 */
#pragma once

#include "Outside/Storehold/Testing/TestHandlerToken.hpp"
#include "TesselAppBase/Main/Services/BlockService/BlockServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/MockNetworkError.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Records each call and answers at once from the stubs. Blocking through the double announces
// nothing: only stubChangeBlockedUser() reaches the newest subscriber. Tests may also assign the
// record, to clear it between steps.
class MockBlockService final : public BlockServiceProtocol {
public:
    // Block and Unblock hold the same field but are separate types with separate names, so the log
    // tells blocking user 7 from unblocking user 7.
    struct InvocationCase {
        struct FetchBlockedUsers {
            static constexpr std::string_view name = "fetchBlockedUsers";
            std::int64_t page;
            auto fields() const { return std::tie(page); }
            friend bool operator==(const FetchBlockedUsers&, const FetchBlockedUsers&) = default;
        };
        struct Block {
            static constexpr std::string_view name = "block";
            std::int64_t userId;
            auto fields() const { return std::tie(userId); }
            friend bool operator==(const Block&, const Block&) = default;
        };
        struct Unblock {
            static constexpr std::string_view name = "unblock";
            std::int64_t userId;
            auto fields() const { return std::tie(userId); }
            friend bool operator==(const Unblock&, const Unblock&) = default;
        };
        struct SubscribeToBlockedUsersUpdates {
            static constexpr std::string_view name = "subscribeToBlockedUsersUpdates";
            friend bool operator==(const SubscribeToBlockedUsersUpdates&, const SubscribeToBlockedUsersUpdates&) = default;
        };
    };
    class Invocation : public RecordedCall<InvocationCase::FetchBlockedUsers, InvocationCase::Block,
                                           InvocationCase::Unblock, InvocationCase::SubscribeToBlockedUsersUpdates> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation fetchBlockedUsers(std::int64_t page) { return InvocationCase::FetchBlockedUsers{page}; }
        static Invocation block(std::int64_t userId) { return InvocationCase::Block{userId}; }
        static Invocation unblock(std::int64_t userId) { return InvocationCase::Unblock{userId}; }
        static Invocation subscribeToBlockedUsersUpdates() { return InvocationCase::SubscribeToBlockedUsersUpdates{}; }
    };

    using PageStub = Base::Result<Entityset::PagedUserThumbnails, Endpointry::NetworkError>;
    using Stub = Base::Result<void, Endpointry::NetworkError>;

    MockBlockService();
    ~MockBlockService() override;

    const std::vector<Invocation>& invocations() const { return invocations_; }
    // References to elements taken earlier through invocations() must not be used after this
    // assignment.
    void setInvocations(std::vector<Invocation> invocations) { invocations_ = std::move(invocations); }

    const PageStub& stubFetchBlockedUsers() const { return stubFetchBlockedUsers_; }
    // Holds for every later fetch until it is set again: each answer takes a copy, so the stub is
    // not used up.
    void setStubFetchBlockedUsers(PageStub stub) { stubFetchBlockedUsers_ = std::move(stub); }
    const Stub& stubBlock() const { return stubBlock_; }
    void setStubBlock(Stub stub) { stubBlock_ = std::move(stub); }
    const Stub& stubUnBlock() const { return stubUnBlock_; }
    void setStubUnBlock(Stub stub) { stubUnBlock_ = std::move(stub); }

    // Records the page only; answers at once and returns no request.
    std::shared_ptr<Endpointry::Request> fetchBlockedUsers(Entityset::OffsetPaginationParams paginationParameters,
                                                           PageCompletion completion) override {
        invocations_.push_back(Invocation::fetchBlockedUsers(paginationParameters.page));
        answer(stubFetchBlockedUsers_, completion);
        // The completion has already run by now, so the caller has no pending request to hold or
        // cancel.
        return nullptr;
    }
    void block(std::int64_t userId, Completion completion) override {
        invocations_.push_back(Invocation::block(userId));
        answer(stubBlock_, completion);
    }
    void unblock(std::int64_t userId, Completion completion) override {
        invocations_.push_back(Invocation::unblock(userId));
        answer(stubUnBlock_, completion);
    }
    // Replaces the earlier subscription: the double fires only the newest one.
    std::shared_ptr<Storehold::HandlerToken> subscribeToBlockedUsersUpdates(ChangeHandler handler) override {
        invocations_.push_back(Invocation::subscribeToBlockedUsersUpdates());
        // The token's action takes two plain values, and the lambda packs them into the handler's
        // single argument: action(7, true) becomes handler({7, true}). The assignment gives up the
        // double's share of the previous token; a subscriber that still holds that one keeps it
        // alive, but changes no longer reach it from here.
        handlerToken_ = std::make_shared<ChangeToken>(
            [handler = std::move(handler)](std::int64_t userId, bool isBlocked) { handler({userId, isBlocked}); });
        return handlerToken_;
    }

    // Announces a change to the newest subscriber, every time, unrecorded; nothing without one.
    void stubChangeBlockedUser(std::int64_t userId, bool isBlocked) {
        // The local shared_ptr keeps the token alive for the whole call, even if the handler
        // subscribes again and so replaces handlerToken_ while it is running.
        if (auto token = handlerToken_) token->action(userId, isBlocked);
    }

private:
    using ChangeToken = Storehold::TestHandlerToken<void(std::int64_t, bool)>;

    // A template, because the page stub and the void stub differ in type and so do their
    // completions.
    template <class Value, class Function>
    static void answer(const Value& stub, const Function& completion) {
        // The parameter refers to a member stub, and the completion may set a new one. The copy
        // gives the completion a value that cannot change under it and leaves the stub in place
        // for the next call.
        Value copy = stub;
        // An empty completion is accepted: the call stays recorded and nobody is answered.
        if (completion) completion(std::move(copy));
    }

    std::vector<Invocation> invocations_;
    // Null until the first subscription. This share keeps the newest handler alive even when the
    // subscriber drops its token.
    std::shared_ptr<ChangeToken> handlerToken_;
    // The three stubs start as a failure, so a test gets a success only after setting one.
    PageStub stubFetchBlockedUsers_ = PageStub::failure(MockNetworkError::blockService());
    Stub stubBlock_ = Stub::failure(MockNetworkError::blockService());
    Stub stubUnBlock_ = Stub::failure(MockNetworkError::blockService());
};

} // namespace TesselAppBase
