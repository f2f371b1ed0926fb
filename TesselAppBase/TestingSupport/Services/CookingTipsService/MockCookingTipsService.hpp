/*
 * Test double for the cooking-tips service: a call is logged, then answered on the spot with
 * whatever result the test has set. Operations that take a completion go through answer(), which
 * copies the stub and calls the completion before the operation returns. Tip-change observers take
 * a separate path: their tokens collect in a list, and the test fires them by hand. Results start
 * as failures, apart from deletion, which succeeds, and the draft seed, which is ready from
 * construction. Other successes therefore need setting before the call under test.
 */
#pragma once

#include "Outside/Entityset/Comment.hpp"
#include "Outside/Storehold/Testing/TestHandlerToken.hpp"
#include "TesselAppBase/Main/Services/CookingTipsService/CookingTipsServiceProtocol.hpp"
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

// Records each call and answers every completion and handler at once from the stubs; only the
// change observers are kept, for the test to fire. Keeps no drafts and checks no thread.
class MockCookingTipsService final : public CookingTipsServiceProtocol {
public:
    using ChangeToken = Storehold::TestHandlerToken<CookingTipsChange>;

    // Twelve kinds of record, of which only ReportTip and SendComment carry arguments. For the
    // other ten a test can check that a call came and in what order, but not for which tip, and
    // two records of the same kind are equal.
    struct InvocationCase {
        struct NewTipEditSeed {
            static constexpr std::string_view name = "newTipEditSeed";
            friend bool operator==(const NewTipEditSeed&, const NewTipEditSeed&) = default;
        };
        // Logged by createTipEditSeed(), whose name differs.
        struct CreateTipSeedFromTip {
            static constexpr std::string_view name = "createTipSeedFromTip";
            friend bool operator==(const CreateTipSeedFromTip&, const CreateTipSeedFromTip&) = default;
        };
        struct CreateTip {
            static constexpr std::string_view name = "createTip";
            friend bool operator==(const CreateTip&, const CreateTip&) = default;
        };
        struct UpdateTip {
            static constexpr std::string_view name = "updateTip";
            friend bool operator==(const UpdateTip&, const UpdateTip&) = default;
        };
        struct DeleteTip {
            static constexpr std::string_view name = "deleteTip";
            friend bool operator==(const DeleteTip&, const DeleteTip&) = default;
        };
        // Logged by getTipResponse().
        struct GetTip {
            static constexpr std::string_view name = "getTip";
            friend bool operator==(const GetTip&, const GetTip&) = default;
        };
        // Logged by the getTips() overload that takes an order; GetTips stands for the overload
        // whose first argument is a number.
        struct GetAllTip {
            static constexpr std::string_view name = "getAllTip";
            friend bool operator==(const GetAllTip&, const GetAllTip&) = default;
        };
        struct GetTips {
            static constexpr std::string_view name = "getTips";
            friend bool operator==(const GetTips&, const GetTips&) = default;
        };
        // Logged by observeTipEdit(), not by observeCookingTipsChanges(), which leaves no record.
        struct ObserveTip {
            static constexpr std::string_view name = "observeTip";
            friend bool operator==(const ObserveTip&, const ObserveTip&) = default;
        };
        struct WaitForImageEditUploads {
            static constexpr std::string_view name = "waitForImageEditUploads";
            friend bool operator==(const WaitForImageEditUploads&, const WaitForImageEditUploads&) = default;
        };
        struct ReportTip {
            static constexpr std::string_view name = "reportTip";
            bool blockUser;
            auto fields() const { return std::tie(blockUser); }
            friend bool operator==(const ReportTip&, const ReportTip&) = default;
        };
        struct SendComment {
            static constexpr std::string_view name = "sendComment";
            std::string body;
            std::int64_t tipId;
            // References into the record, in declaration order, so the tuple must not outlive it.
            // A comment "Nice" on tip 5 gives ("Nice", 5).
            auto fields() const { return std::tie(body, tipId); }
            friend bool operator==(const SendComment&, const SendComment&) = default;
        };
    };
    // The list must name each struct that a factory below returns, because the inherited
    // constructors convert that struct into an Invocation.
    class Invocation
        : public RecordedCall<InvocationCase::NewTipEditSeed, InvocationCase::CreateTipSeedFromTip,
                              InvocationCase::CreateTip, InvocationCase::UpdateTip, InvocationCase::DeleteTip,
                              InvocationCase::GetTip, InvocationCase::GetAllTip, InvocationCase::GetTips,
                              InvocationCase::ObserveTip, InvocationCase::WaitForImageEditUploads,
                              InvocationCase::ReportTip, InvocationCase::SendComment> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation newTipEditSeed() { return InvocationCase::NewTipEditSeed{}; }
        static Invocation createTipSeedFromTip() { return InvocationCase::CreateTipSeedFromTip{}; }
        static Invocation createTip() { return InvocationCase::CreateTip{}; }
        static Invocation updateTip() { return InvocationCase::UpdateTip{}; }
        static Invocation deleteTip() { return InvocationCase::DeleteTip{}; }
        static Invocation getTip() { return InvocationCase::GetTip{}; }
        static Invocation getAllTip() { return InvocationCase::GetAllTip{}; }
        static Invocation getTips() { return InvocationCase::GetTips{}; }
        static Invocation observeTip() { return InvocationCase::ObserveTip{}; }
        static Invocation waitForImageEditUploads() { return InvocationCase::WaitForImageEditUploads{}; }
        static Invocation reportTip(bool blockUser) { return InvocationCase::ReportTip{blockUser}; }
        static Invocation sendComment(std::string body, std::int64_t tipId) {
            return InvocationCase::SendComment{std::move(body), tipId};
        }
    };

    // Two error types are in play: operations on a single tip or draft use the service's own
    // error, while listings, reports and comments use the network error.
    template <class T>
    using Stub = Base::Result<T, CookingTipsServiceError>;
    template <class T>
    using NetworkStub = Base::Result<T, Endpointry::NetworkError>;

    // The draft seed starts with a fresh random local identifier, so two doubles differ.
    MockCookingTipsService();
    ~MockCookingTipsService() override;

    const std::vector<Invocation>& invocations() const { return invocations_; }

    const Entityset::TipEditSeed& newTipEdit() const { return newTipEdit_; }
    // Affects newTipEditSeed() and createTipEditSeed() alike.
    void setNewTipEdit(Entityset::TipEditSeed seed) { newTipEdit_ = std::move(seed); }
    // The result getters return references into the double, so a value read through one changes
    // when the matching setter runs.
    const Stub<Entityset::Tip>& createTipResult() const { return createTipResult_; }
    void setCreateTipResult(Stub<Entityset::Tip> result) { createTipResult_ = std::move(result); }
    const Stub<Entityset::Tip>& updateTipResult() const { return updateTipResult_; }
    void setUpdateTipResult(Stub<Entityset::Tip> result) { updateTipResult_ = std::move(result); }
    // Absent: the deletion succeeds.
    const std::optional<CookingTipsServiceError>& deleteTipResultError() const { return deleteTipResultError_; }
    // Pass an empty optional to make deletions succeed again.
    void setDeleteTipResultError(std::optional<CookingTipsServiceError> error) { deleteTipResultError_ = std::move(error); }
    const Stub<Entityset::TipResponse>& getTipResponseResult() const { return getTipResponseResult_; }
    void setGetTipResponseResult(Stub<Entityset::TipResponse> result) { getTipResponseResult_ = std::move(result); }
    // Both listings answer with it.
    const NetworkStub<Entityset::PagedTips>& getTipsResult() const { return getTipsResult_; }
    void setGetTipsResult(NetworkStub<Entityset::PagedTips> result) { getTipsResult_ = std::move(result); }
    const Stub<Entityset::TipEditSeed>& observeTipEditResult() const { return observeTipEditResult_; }
    // Has to be set before observeTipEdit() is called, since the handler is answered once, during
    // that call.
    void setObserveTipEditResult(Stub<Entityset::TipEditSeed> result) { observeTipEditResult_ = std::move(result); }
    const Stub<Entityset::TipEditSeed>& waitForImageEditUploadsOnTipEditResult() const {
        return waitForImageEditUploadsOnTipEditResult_;
    }
    void setWaitForImageEditUploadsOnTipEditResult(Stub<Entityset::TipEditSeed> result) {
        waitForImageEditUploadsOnTipEditResult_ = std::move(result);
    }
    // Every change observer, in registration order, despite the singular name.
    const std::vector<std::shared_ptr<ChangeToken>>& tipChangeToken() const { return tipChangeToken_; }
    const NetworkStub<Entityset::Empty>& reportTipResult() const { return reportTipResult_; }
    void setReportTipResult(NetworkStub<Entityset::Empty> result) { reportTipResult_ = std::move(result); }
    std::int64_t sendCommentCallCount() const { return sendCommentCallCount_; }
    const NetworkStub<Entityset::Comment>& stubSendCommentResult() const { return stubSendCommentResult_; }
    void setStubSendCommentResult(NetworkStub<Entityset::Comment> result) { stubSendCommentResult_ = std::move(result); }

    // Never throws; the same seed until a test sets another.
    Entityset::TipEditSeed newTipEditSeed() override {
        invocations_.push_back(Invocation::newTipEditSeed());
        // A copy, so edits by the caller do not reach the stub. Two drafts taken in a row share
        // the same local identifier unless a test sets a new seed between them.
        return newTipEdit_;
    }
    // The given tip is ignored: the seed is the one newTipEditSeed() returns, with no content
    // taken from the tip.
    Entityset::TipEditSeed createTipEditSeed(const Entityset::Tip&) override {
        invocations_.push_back(Invocation::createTipSeedFromTip());
        return newTipEdit_;
    }

    // Each answer is a copy taken before the completion runs, so a completion that sets the stub
    // changes only later calls.
    void createTip(const Entityset::TipEditSeed&, Completion<Entityset::Tip> completion) override {
        // Logged before answering, here and in the other recorded operations below, so a
        // completion that reads invocations() finds its own call there.
        invocations_.push_back(Invocation::createTip());
        answer(createTipResult_, completion);
    }
    // Both arguments before the completion are ignored, so the reported tip is the stubbed one,
    // not one built from the seed.
    void updateTip(std::int64_t, const Entityset::TipEditSeed&, Completion<Entityset::Tip> completion) override {
        invocations_.push_back(Invocation::updateTip());
        answer(updateTipResult_, completion);
    }
    void deleteTip(std::int64_t, std::function<void(std::optional<CookingTipsServiceError>)> completion) override {
        invocations_.push_back(Invocation::deleteTip());
        // Here the stub is an optional error, not a result: an empty optional reaches the
        // completion and means success.
        answer(deleteTipResultError_, completion);
    }
    void getTipResponse(std::int64_t, Completion<Entityset::TipResponse> completion) override {
        invocations_.push_back(Invocation::getTip());
        answer(getTipResponseResult_, completion);
    }
    // The arguments do not select anything: repeated calls get the same stubbed page until a test
    // sets another.
    std::shared_ptr<Endpointry::Request> getTips(std::optional<std::string>,
                                                 std::optional<Endpointry::Endpoints::Tips::Get::Order>, std::int64_t,
                                                 std::int64_t, NetworkCompletion<Entityset::PagedTips> completion) override {
        invocations_.push_back(Invocation::getAllTip());
        answer(getTipsResult_, completion);
        // Null, because the completion has already run and no request is under way.
        return nullptr;
    }
    std::shared_ptr<Endpointry::Request> getTips(std::int64_t, std::optional<std::string>, std::int64_t, std::int64_t,
                                                 NetworkCompletion<Entityset::PagedTips> completion) override {
        invocations_.push_back(Invocation::getTips());
        answer(getTipsResult_, completion);
        return nullptr;
    }
    // Answers at once and hands back a token that the double does not keep.
    std::shared_ptr<Storehold::HandlerToken> observeTipEdit(std::string,
                                                            Completion<Entityset::TipEditSeed> handler) override {
        invocations_.push_back(Invocation::observeTip());
        // The handler runs before the token below exists, so it cannot use the token that the
        // caller is about to receive.
        answer(observeTipEditResult_, handler);
        // Its action is empty: firing it does not reach the handler, which gets no second answer.
        return std::make_shared<Storehold::TestHandlerToken<>>([] {});
    }
    std::shared_ptr<Storehold::HandlerToken>
    waitForImageEditUploadsOnTipEdit(std::string, double,
                                     Completion<Entityset::TipEditSeed> completionOnObtainingImageRemoteIds) override {
        invocations_.push_back(Invocation::waitForImageEditUploads());
        // Neither the string nor the number plays a part; nothing is waited for, and the reply
        // comes before this method returns.
        answer(waitForImageEditUploadsOnTipEditResult_, completionOnObtainingImageRemoteIds);
        return std::make_shared<Storehold::TestHandlerToken<>>([] {});
    }
    // Not recorded; kept for the test to fire.
    std::shared_ptr<Storehold::HandlerToken>
    observeCookingTipsChanges(std::function<void(const CookingTipsChange&)> handler) override {
        // Shared by the list and the caller, so the token outlives a caller that drops its copy. A
        // test reaches the first observer as tipChangeToken()[0] and fires it through the token's
        // action.
        auto token = std::make_shared<ChangeToken>(std::move(handler));
        tipChangeToken_.push_back(token);
        return token;
    }
    void reportTip(std::int64_t, bool blockUser, NetworkCompletion<Entityset::Empty> completion) override {
        // Keeps the flag but not the number, so reports on two tips with the same flag compare
        // equal.
        invocations_.push_back(Invocation::reportTip(blockUser));
        answer(reportTipResult_, completion);
    }

    // Not a requirement: a tip comment sent through the double.
    void sendComment(std::string body, std::int64_t tipId, NetworkCompletion<Entityset::Comment> completion) {
        invocations_.push_back(Invocation::sendComment(std::move(body), tipId));
        // Raised before the answer, so the first completion reads 1.
        ++sendCommentCallCount_;
        answer(stubSendCommentResult_, completion);
    }

private:
    // Serves results and optional errors alike, since the stub's type is deduced. The stub arrives
    // by reference, so the copy is what shields the completion's argument from a set made while it
    // runs. An empty completion is skipped; the call has been logged by then.
    template <class Value, class Function>
    static void answer(const Value& stub, const Function& completion) {
        Value copy = stub;
        if (completion) completion(std::move(copy));
    }

    std::vector<Invocation> invocations_;
    // No default here; the constructor supplies it.
    Entityset::TipEditSeed newTipEdit_;
    // Creating a tip fails until a test sets a success.
    Stub<Entityset::Tip> createTipResult_ = Stub<Entityset::Tip>::failure(CookingTipsServiceError::unknown());
    Stub<Entityset::Tip> updateTipResult_ = Stub<Entityset::Tip>::failure(CookingTipsServiceError::unknown());
    // Empty from the start, which makes deletion the one operation with a completion that succeeds
    // unprompted.
    std::optional<CookingTipsServiceError> deleteTipResultError_;
    Stub<Entityset::TipResponse> getTipResponseResult_ =
        Stub<Entityset::TipResponse>::failure(CookingTipsServiceError::unknown());
    NetworkStub<Entityset::PagedTips> getTipsResult_ =
        NetworkStub<Entityset::PagedTips>::failure(MockNetworkError::standard());
    Stub<Entityset::TipEditSeed> observeTipEditResult_ =
        Stub<Entityset::TipEditSeed>::failure(CookingTipsServiceError::unknown());
    Stub<Entityset::TipEditSeed> waitForImageEditUploadsOnTipEditResult_ =
        Stub<Entityset::TipEditSeed>::failure(CookingTipsServiceError::unknown());
    // Only grows, one token per observer; there is no setter to clear it.
    std::vector<std::shared_ptr<ChangeToken>> tipChangeToken_;
    NetworkStub<Entityset::Empty> reportTipResult_ = NetworkStub<Entityset::Empty>::failure(MockNetworkError::standard());
    std::int64_t sendCommentCallCount_ = 0;
    NetworkStub<Entityset::Comment> stubSendCommentResult_ =
        NetworkStub<Entityset::Comment>::failure(MockNetworkError::standard());
};

} // namespace TesselAppBase
