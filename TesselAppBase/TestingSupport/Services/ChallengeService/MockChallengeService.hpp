/*
 * The four request calls go through the private template keep(), which logs the invocation, wraps
 * the handler in a test request and stores it in the list for that kind of call. The observer call
 * takes the same steps by hand with a token. One log thus holds all calls in order, while each
 * kind has its own list. The test picks a request or token out through the accessors and completes
 * or fires it. Entries are not removed, so an index stays valid for the life of the object.
 */
#pragma once

#include "Outside/Endpointry/Testing/TestRequest.hpp"
#include "Outside/Storehold/Testing/TestHandlerToken.hpp"
#include "TesselAppBase/Main/Services/ChallengeService/ChallengeServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Records each call and keeps every handler, as a test request or a test token, in call order;
// completes and calls nothing itself. Every member may be overridden.
class MockChallengeService : public ChallengeServiceProtocol {
public:
    // Fixes the failure type and leaves the result type open. Inside this class plain Request
    // means this template, which is why the protocol's return type is written as
    // Endpointry::Request.
    template <class Value>
    using Request = Endpointry::TestRequest<Value, Endpointry::NetworkError>;
    // The elements are shared pointers, so a test can copy one out and keep it while the vector
    // grows and relocates its storage.
    template <class Value>
    using Requests = std::vector<std::shared_ptr<Request<Value>>>;
    using SubmissionToken = Storehold::TestHandlerToken<ChallengeRecipeSubmission>;

    struct InvocationCase {
        struct GetChallenges {
            static constexpr std::string_view name = "getChallenges";
            std::int64_t atPage;
            std::int64_t count;
            // Holds references to the members in the order page, count, so the tuple is valid no
            // longer than the case.
            auto fields() const { return std::tie(atPage, count); }
            friend bool operator==(const GetChallenges&, const GetChallenges&) = default;
        };
        struct GetChallenge {
            static constexpr std::string_view name = "getChallenge";
            std::int64_t withId;
            auto fields() const { return std::tie(withId); }
            friend bool operator==(const GetChallenge&, const GetChallenge&) = default;
        };
        struct GetEligibleRecipesForChallenge {
            static constexpr std::string_view name = "getEligibleRecipesForChallenge";
            // Here the id is that of the challenge, whereas in SubmitRecipe the field of the same
            // name holds the recipe's id.
            std::int64_t withId;
            std::int64_t atPage;
            std::int64_t count;
            auto fields() const { return std::tie(withId, atPage, count); }
            friend bool operator==(const GetEligibleRecipesForChallenge&, const GetEligibleRecipesForChallenge&) = default;
        };
        struct SubmitRecipe {
            static constexpr std::string_view name = "submitRecipe";
            // The recipe comes first and the challenge second. Both are 64-bit integers, so a
            // swapped pair compiles and shows up just as a failed comparison: {5, 9} is not equal
            // to {9, 5}.
            std::int64_t withId;
            std::int64_t toChallengeWithId;
            auto fields() const { return std::tie(withId, toChallengeWithId); }
            friend bool operator==(const SubmitRecipe&, const SubmitRecipe&) = default;
        };
        struct ObserveChallengeRecipeSubmissions {
            static constexpr std::string_view name = "observeChallengeRecipeSubmissions";
            friend bool operator==(const ObserveChallengeRecipeSubmissions&,
                                   const ObserveChallengeRecipeSubmissions&) = default;
        };
    };
    // The struct of each call has to be listed here for its factory's return value to convert to
    // an Invocation.
    class Invocation
        : public RecordedCall<InvocationCase::GetChallenges, InvocationCase::GetChallenge,
                              InvocationCase::GetEligibleRecipesForChallenge, InvocationCase::SubmitRecipe,
                              InvocationCase::ObserveChallengeRecipeSubmissions> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation getChallenges(std::int64_t atPage, std::int64_t count) {
            return InvocationCase::GetChallenges{atPage, count};
        }
        static Invocation getChallenge(std::int64_t withId) { return InvocationCase::GetChallenge{withId}; }
        static Invocation getEligibleRecipesForChallenge(std::int64_t withId, std::int64_t atPage, std::int64_t count) {
            // Braces fill the members by position, so this order must follow the struct's
            // declaration: id, page, count.
            return InvocationCase::GetEligibleRecipesForChallenge{withId, atPage, count};
        }
        static Invocation submitRecipe(std::int64_t withId, std::int64_t toChallengeWithId) {
            return InvocationCase::SubmitRecipe{withId, toChallengeWithId};
        }
        static Invocation observeChallengeRecipeSubmissions() {
            return InvocationCase::ObserveChallengeRecipeSubmissions{};
        }
    };

    MockChallengeService();
    ~MockChallengeService() override;

    // Virtual, like the list accessors below, but the calls write straight to the private vectors.
    // Overriding an accessor changes what a test reads, not where calls are stored.
    virtual const std::vector<Invocation>& invocations() const { return invocations_; }
    virtual const Requests<Entityset::PagedChallenge>& getChallengesRequests() const { return getChallengesRequests_; }
    virtual const Requests<Entityset::Contest>& getChallengeRequests() const { return getChallengeRequests_; }
    virtual const Requests<Entityset::PagedRecipePreview>& getEligibleRecipesForChallengeRequests() const {
        return getEligibleRecipesForChallengeRequests_;
    }
    virtual const Requests<Endpointry::ContestEntry>& submitRecipeRequests() const { return submitRecipeRequests_; }
    // One token per observer, oldest first; registering again adds a token and leaves the earlier
    // ones in place.
    virtual const std::vector<std::shared_ptr<SubmissionToken>>& recipeChallengeRecipeSubmissionTokens() const {
        return recipeChallengeRecipeSubmissionTokens_;
    }

    std::shared_ptr<Endpointry::Request> getChallenges(std::int64_t page, std::int64_t count,
                                                       Handler<Entityset::PagedChallenge> handler) override {
        // Arguments go into the log and the handler into the list, so a test checks the page and
        // count in one place and answers in the other.
        return keep(Invocation::getChallenges(page, count), getChallengesRequests_, std::move(handler));
    }
    std::shared_ptr<Endpointry::Request> getChallenge(std::int64_t id, Handler<Entityset::Contest> handler) override {
        return keep(Invocation::getChallenge(id), getChallengeRequests_, std::move(handler));
    }
    std::shared_ptr<Endpointry::Request> getEligibleRecipesForChallenge(
        std::int64_t id, std::int64_t page, std::int64_t count, Handler<Entityset::PagedRecipePreview> handler) override {
        return keep(Invocation::getEligibleRecipesForChallenge(id, page, count), getEligibleRecipesForChallengeRequests_,
                    std::move(handler));
    }
    // Returns nothing, yet the request is kept for the test to complete.
    void submitRecipe(std::int64_t recipeId, std::int64_t challengeId,
                      Handler<Endpointry::ContestEntry> handler) override {
        // The pointer keep() returns is discarded here; the request survives because
        // submitRecipeRequests_ owns a share of it.
        keep(Invocation::submitRecipe(recipeId, challengeId), submitRecipeRequests_, std::move(handler));
    }
    std::shared_ptr<Storehold::HandlerToken> observeChallengeRecipeSubmissions(SubmissionHandler handler) override {
        invocations_.push_back(Invocation::observeChallengeRecipeSubmissions());
        auto token = std::make_shared<SubmissionToken>(std::move(handler));
        // Two observers give two tokens, so a test that wants both told of a submission fires
        // both.
        recipeChallengeRecipeSubmissionTokens_.push_back(token);
        return token;
    }

private:
    // The result type links the list to the handler, so each call has to name the list that was
    // declared for its own answer.
    template <class Value>
    std::shared_ptr<Endpointry::Request> keep(Invocation invocation, Requests<Value>& requests, Handler<Value> handler) {
        // The log entry is made before the request exists, and the handler is not called anywhere
        // on this path.
        invocations_.push_back(std::move(invocation));
        // Created under the concrete test type, which the list needs so that the test can complete
        // it; the return value narrows it to the base type for the caller.
        auto request = std::make_shared<Request<Value>>(std::move(handler));
        requests.push_back(request);
        return request;
    }

    // Positions here do not match positions in the lists: after getChallenge(7) and
    // submitRecipe(5, 9) the log has two entries, yet the submission's request is at index 0 of
    // its own list.
    std::vector<Invocation> invocations_;
    Requests<Entityset::PagedChallenge> getChallengesRequests_;
    Requests<Entityset::Contest> getChallengeRequests_;
    Requests<Entityset::PagedRecipePreview> getEligibleRecipesForChallengeRequests_;
    Requests<Endpointry::ContestEntry> submitRecipeRequests_;
    std::vector<std::shared_ptr<SubmissionToken>> recipeChallengeRecipeSubmissionTokens_;
};

} // namespace TesselAppBase
