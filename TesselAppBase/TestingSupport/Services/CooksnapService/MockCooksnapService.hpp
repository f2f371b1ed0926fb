/*
 * Stands in for the cooksnap service in tests, with two ways for data to come back. The latest,
 * network and single fetches, as well as send, delete and report, run their completion before
 * returning, with a stub that is a failure until the test sets another. A subscription instead
 * wraps its handler in a token, which goes both to the caller and into the list behind
 * changesToken(). Storing cooksnaps doesn't touch those tokens, so a test that expects an update
 * after a store has to fire it.
 */
#pragma once

#include "Outside/Storehold/Testing/TestHandlerToken.hpp"
#include "TesselAppBase/Main/Services/CooksnapService/CooksnapServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/MockNetworkError.hpp"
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

// Records each call (getList excepted, which does nothing) and answers at once from the stubs;
// only the stored-cooksnap subscribers are kept, as test tokens for the test to fire.
class MockCooksnapService final : public CooksnapServiceProtocol {
public:
    template <class T>
    using Stub = Base::Result<T, Endpointry::NetworkError>;
    using VoidStub = Base::Result<void, Endpointry::NetworkError>;
    using ChangesToken = Storehold::TestHandlerToken<const Storehold::CooksnapsDataStoreReadable::Changes&>;

    // Some cases are named differently from the method that logs them: getLatestCooksnaps gives
    // FetchLatestCooksnaps, getCooksnapsFromMyNetwork gives FetchCooksnapsFromMyNetwork, and
    // subscribeToStoredCooksnapsUpdates gives SubscribeToUpdates. Look for the case name when
    // checking the log.
    struct InvocationCase {
        struct FetchLatestCooksnaps {
            static constexpr std::string_view name = "fetchLatestCooksnaps";
            friend bool operator==(const FetchLatestCooksnaps&, const FetchLatestCooksnaps&) = default;
        };
        struct FetchCooksnapsFromMyNetwork {
            static constexpr std::string_view name = "fetchCooksnapsFromMyNetwork";
            friend bool operator==(const FetchCooksnapsFromMyNetwork&, const FetchCooksnapsFromMyNetwork&) = default;
        };
        struct FetchCooksnap {
            static constexpr std::string_view name = "fetchCooksnap";
            friend bool operator==(const FetchCooksnap&, const FetchCooksnap&) = default;
        };
        struct SendCooksnap {
            static constexpr std::string_view name = "sendCooksnap";
            friend bool operator==(const SendCooksnap&, const SendCooksnap&) = default;
        };
        struct DeleteCooksnap {
            static constexpr std::string_view name = "deleteCooksnap";
            friend bool operator==(const DeleteCooksnap&, const DeleteCooksnap&) = default;
        };
        // The one case here with data. Its comparison covers blockUser, so a report with true and
        // a report with false are different entries, but the id passed to the service is not kept.
        struct ReportCooksnap {
            static constexpr std::string_view name = "reportCooksnap";
            bool blockUser;
            // std::tie makes a tuple of references into this object, so the tuple must not outlive
            // it. A field added to the case has to be added here too, or readers of fields() will
            // miss it.
            auto fields() const { return std::tie(blockUser); }
            friend bool operator==(const ReportCooksnap&, const ReportCooksnap&) = default;
        };
        struct StoreCooksnaps {
            static constexpr std::string_view name = "storeCooksnaps";
            friend bool operator==(const StoreCooksnaps&, const StoreCooksnaps&) = default;
        };
        struct SubscribeToUpdates {
            static constexpr std::string_view name = "subscribeToUpdates";
            friend bool operator==(const SubscribeToUpdates&, const SubscribeToUpdates&) = default;
        };
    };
    // The inherited constructors turn a bare case into an Invocation, which is what the factories
    // below rely on when they return one.
    class Invocation
        : public RecordedCall<InvocationCase::FetchLatestCooksnaps, InvocationCase::FetchCooksnapsFromMyNetwork,
                              InvocationCase::FetchCooksnap, InvocationCase::SendCooksnap,
                              InvocationCase::DeleteCooksnap, InvocationCase::ReportCooksnap,
                              InvocationCase::StoreCooksnaps, InvocationCase::SubscribeToUpdates> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation fetchLatestCooksnaps() { return InvocationCase::FetchLatestCooksnaps{}; }
        static Invocation fetchCooksnapsFromMyNetwork() { return InvocationCase::FetchCooksnapsFromMyNetwork{}; }
        static Invocation fetchCooksnap() { return InvocationCase::FetchCooksnap{}; }
        static Invocation sendCooksnap() { return InvocationCase::SendCooksnap{}; }
        static Invocation deleteCooksnap() { return InvocationCase::DeleteCooksnap{}; }
        static Invocation reportCooksnap(bool blockUser) { return InvocationCase::ReportCooksnap{blockUser}; }
        static Invocation storeCooksnaps() { return InvocationCase::StoreCooksnaps{}; }
        static Invocation subscribeToUpdates() { return InvocationCase::SubscribeToUpdates{}; }
    };

    MockCooksnapService();
    ~MockCooksnapService() override;

    // Entries are in call order across all the logged operations. The reference follows later
    // calls, so copy the vector to compare the log before and after a step.
    const std::vector<Invocation>& invocations() const { return invocations_; }

    const Stub<Entityset::PagedLatestCooksnaps>& stubFetchLatestCooksnaps() const { return stubFetchLatestCooksnaps_; }
    // Affects later calls only, because a result already delivered was a copy.
    void setStubFetchLatestCooksnaps(Stub<Entityset::PagedLatestCooksnaps> stub) {
        stubFetchLatestCooksnaps_ = std::move(stub);
    }
    const Stub<Entityset::PagedLatestCooksnaps>& stubFetchCooksnapsFromMyNetwork() const {
        return stubFetchCooksnapsFromMyNetwork_;
    }
    void setStubFetchCooksnapsFromMyNetwork(Stub<Entityset::PagedLatestCooksnaps> stub) {
        stubFetchCooksnapsFromMyNetwork_ = std::move(stub);
    }
    const Stub<Entityset::Cooksnap>& stubFetchCooksnap() const { return stubFetchCooksnap_; }
    void setStubFetchCooksnap(Stub<Entityset::Cooksnap> stub) { stubFetchCooksnap_ = std::move(stub); }
    const Stub<Entityset::CommentResponseWithNudgeFollowing>& stubSendCooksnapResult() const {
        return stubSendCooksnapResult_;
    }
    void setStubSendCooksnapResult(Stub<Entityset::CommentResponseWithNudgeFollowing> stub) {
        stubSendCooksnapResult_ = std::move(stub);
    }
    const VoidStub& stubDeleteCooksnapResult() const { return stubDeleteCooksnapResult_; }
    void setStubDeleteCooksnapResult(VoidStub stub) { stubDeleteCooksnapResult_ = std::move(stub); }
    const VoidStub& stubReportCooksnapResult() const { return stubReportCooksnapResult_; }
    void setStubReportCooksnapResult(VoidStub stub) { stubReportCooksnapResult_ = std::move(stub); }
    // Tokens in the order of subscription. Nothing in this class removes them, so the list keeps a
    // token alive even after the subscriber has dropped its own pointer.
    const std::vector<std::shared_ptr<ChangesToken>>& changesToken() const { return changesToken_; }

    // Not faked: nothing is recorded and the completion is never called.
    std::shared_ptr<Endpointry::Request> getList(std::int64_t, const std::string&, std::int64_t,
                                                 Completion<Entityset::PagedCooksnaps>) override {
        return nullptr;
    }
    // The pagination parameters are ignored, so each page asked for gets the same stub. A test
    // that walks through pages has to set a new stub between calls.
    std::shared_ptr<Endpointry::Request>
    getLatestCooksnaps(const Entityset::CursorPaginationParams&,
                       Completion<Entityset::PagedLatestCooksnaps> completionHandler) override {
        invocations_.push_back(Invocation::fetchLatestCooksnaps());
        answer(stubFetchLatestCooksnaps_, completionHandler);
        // The completion has already run, so there is no pending request to hand back. Callers
        // must accept null.
        return nullptr;
    }
    // Has a stub of its own, so within one test this feed can fail while the latest feed succeeds.
    std::shared_ptr<Endpointry::Request>
    getCooksnapsFromMyNetwork(const Entityset::CursorPaginationParams&,
                              Completion<Entityset::PagedLatestCooksnaps> completionHandler) override {
        invocations_.push_back(Invocation::fetchCooksnapsFromMyNetwork());
        answer(stubFetchCooksnapsFromMyNetwork_, completionHandler);
        return nullptr;
    }
    // The id is neither logged nor used to pick the answer: asking for 1 and then for 2 leaves two
    // equal entries and delivers the same stub twice.
    void fetchCooksnap(std::int64_t, Completion<Entityset::Cooksnap> completion) override {
        invocations_.push_back(Invocation::fetchCooksnap());
        answer(stubFetchCooksnap_, completion);
    }
    // The id, image and text are dropped, so a test can tell that something was sent but not what.
    void sendCooksnap(std::int64_t, UIKit::UIImageRef, const std::optional<std::string>&,
                      Completion<Entityset::CommentResponseWithNudgeFollowing> completionHandler) override {
        invocations_.push_back(Invocation::sendCooksnap());
        answer(stubSendCooksnapResult_, completionHandler);
    }
    void deleteCooksnap(std::int64_t, VoidCompletion completionHandler) override {
        invocations_.push_back(Invocation::deleteCooksnap());
        answer(stubDeleteCooksnapResult_, completionHandler);
    }
    // blockUser goes into the log entry but has no influence on the answer.
    void reportCooksnap(std::int64_t, bool blockUser, VoidCompletion completionHandler) override {
        invocations_.push_back(Invocation::reportCooksnap(blockUser));
        answer(stubReportCooksnapResult_, completionHandler);
    }
    // There is no completion to call. The items are dropped, so the log shows that a store took
    // place but not its contents.
    void storeCooksnaps(const std::vector<Storehold::CooksnapsDataStoreItem>&) override {
        invocations_.push_back(Invocation::storeCooksnaps());
    }
    std::shared_ptr<Storehold::HandlerToken>
    subscribeToStoredCooksnapsUpdates(Storehold::CooksnapsDataStoreReadable::ChangeHandler handler) override {
        invocations_.push_back(Invocation::subscribeToUpdates());
        // The handler is moved into the token, and the list and the caller then share that one
        // token. A test that fires the list's entry therefore reaches the very handler the caller
        // registered.
        auto token = std::make_shared<ChangesToken>(std::move(handler));
        changesToken_.push_back(token);
        return token;
    }

private:
    // Shared last step of the stubbed operations. Callers log first and then come here, so the
    // completion can already see its own call in invocations(). It is static and touches no
    // member, so the stub has to be passed in.
    template <class Value, class Function>
    static void answer(const Value& stub, const Function& completion) {
        // The copy is what gets moved into the completion, and the member keeps its value. With a
        // successful stubFetchCooksnap_, two calls to fetchCooksnap both deliver that success,
        // even if the first completion moves the payload out.
        Value copy = stub;
        completion(std::move(copy));
    }

    std::vector<Invocation> invocations_;
    // This stub and the ones below start as failures, so an operation the test forgot to prepare
    // reports an error rather than a made-up success.
    Stub<Entityset::PagedLatestCooksnaps> stubFetchLatestCooksnaps_ =
        Stub<Entityset::PagedLatestCooksnaps>::failure(MockNetworkError::standard());
    Stub<Entityset::PagedLatestCooksnaps> stubFetchCooksnapsFromMyNetwork_ =
        Stub<Entityset::PagedLatestCooksnaps>::failure(MockNetworkError::standard());
    Stub<Entityset::Cooksnap> stubFetchCooksnap_ = Stub<Entityset::Cooksnap>::failure(MockNetworkError::standard());
    Stub<Entityset::CommentResponseWithNudgeFollowing> stubSendCooksnapResult_ =
        Stub<Entityset::CommentResponseWithNudgeFollowing>::failure(MockNetworkError::standard());
    // Delete and report carry no payload but still start as failures, so a test of their success
    // path must set these too.
    VoidStub stubDeleteCooksnapResult_ = VoidStub::failure(MockNetworkError::standard());
    VoidStub stubReportCooksnapResult_ = VoidStub::failure(MockNetworkError::standard());
    std::vector<std::shared_ptr<ChangesToken>> changesToken_;
};

} // namespace TesselAppBase
