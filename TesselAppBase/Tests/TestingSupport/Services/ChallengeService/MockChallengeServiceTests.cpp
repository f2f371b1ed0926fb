/*
 * Checks the challenge service double, which records each operation with its arguments and keeps
 * the pending request in a list per operation, in call order. Nothing completes until the test
 * takes a request from its list and makes it succeed or fail. Submission observers are likewise
 * kept as tokens, and the test fires the one it wants.
 */
#include "TesselAppBase/TestingSupport/Services/ChallengeService/MockChallengeService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using TesselAppBase::ChallengeRecipeSubmission;
using TesselAppBase::ChallengeServiceProtocol;
using TesselAppBase::MockChallengeService;
using Invocation = MockChallengeService::Invocation;

TEST(MockChallengeServiceTest, RecordsArgumentsAndKeepsEveryRequestInOrder) {
    auto mock = std::make_shared<MockChallengeService>();
    ChallengeServiceProtocol& service = *mock;
    // The returned requests are held so they can be compared by identity with the stored ones;
    // both page requests must stay, not just the newest.
    auto pageOne = service.getChallenges(1, 20, [](auto) {});
    auto pageTwo = service.getChallenges(2, 20, [](auto) {});
    auto challenge = service.getChallenge(9, [](auto) {});
    // Records all three numbers: the challenge, then the page and its size.
    auto eligible = service.getEligibleRecipesForChallenge(9, 1, 10, [](auto) {});
    std::vector<int> submitted;
    // The completion checks its error as well as noting that it ran; the list guards against the
    // check being skipped because the completion never fired.
    service.submitRecipe(5, 7, [&](auto result) {
        submitted.push_back(1);
        EXPECT_EQ(result.error(), Endpointry::NetworkError::forbidden());
    });

    EXPECT_EQ(mock->invocations(),
              (std::vector<Invocation>{Invocation::getChallenges(1, 20), Invocation::getChallenges(2, 20),
                                       Invocation::getChallenge(9), Invocation::getEligibleRecipesForChallenge(9, 1, 10),
                                       Invocation::submitRecipe(5, 7)}));
    EXPECT_NE(Invocation::getChallenges(1, 20), Invocation::getChallenges(2, 20));
    // The two ids share a type and are easily swapped, so argument order has to matter in the
    // comparison.
    EXPECT_NE(Invocation::submitRecipe(5, 7), Invocation::submitRecipe(7, 5));
    ASSERT_EQ(mock->getChallengesRequests().size(), 2u);
    EXPECT_EQ(mock->getChallengesRequests()[0], pageOne);
    EXPECT_EQ(mock->getChallengesRequests()[1], pageTwo);
    EXPECT_EQ(mock->getChallengeRequests().at(0), challenge);
    EXPECT_EQ(mock->getEligibleRecipesForChallengeRequests().at(0), eligible);

    // The submission returns nothing, yet the test can finish it.
    ASSERT_EQ(mock->submitRecipeRequests().size(), 1u);
    // The submission is still pending here, which shows that the failure below comes from the test
    // and not from the call itself.
    EXPECT_TRUE(submitted.empty());
    mock->submitRecipeRequests()[0]->fail(Endpointry::NetworkError::forbidden());
    EXPECT_EQ(submitted, std::vector<int>{1});
}

TEST(MockChallengeServiceTest, KeepsEverySubmissionObserver) {
    MockChallengeService mock;
    std::vector<std::int64_t> heard;
    // This observer pushes the challenge id and the other pushes -1, so the list shows which one
    // was fired.
    auto first = mock.observeChallengeRecipeSubmissions([&](const auto& submission) { heard.push_back(submission.challengeId); });
    auto second = mock.observeChallengeRecipeSubmissions([&](const auto&) { heard.push_back(-1); });
    // Unlike in some other doubles, observing here is itself recorded, once per subscription.
    EXPECT_EQ(mock.invocations(), (std::vector<Invocation>{Invocation::observeChallengeRecipeSubmissions(),
                                                           Invocation::observeChallengeRecipeSubmissions()}));
    ASSERT_EQ(mock.recipeChallengeRecipeSubmissionTokens().size(), 2u);
    EXPECT_EQ(mock.recipeChallengeRecipeSubmissionTokens()[0], first);
    EXPECT_EQ(mock.recipeChallengeRecipeSubmissionTokens()[1], second);
    EXPECT_TRUE(heard.empty());
    // A recipe needs an id and an address to be built; the observer reads the challenge id from
    // the submission, so these values do not affect the outcome.
    const Entityset::Recipe recipe{.id = 1, .href = *Foundation::URL::fromString("https://example.com/recipes/1")};
    // Fires the first token alone: the list gets 3, the challenge id, and no -1 from the second
    // observer.
    mock.recipeChallengeRecipeSubmissionTokens()[0]->action(ChallengeRecipeSubmission{3, recipe});
    EXPECT_EQ(heard, std::vector<std::int64_t>{3});
}

} // namespace
