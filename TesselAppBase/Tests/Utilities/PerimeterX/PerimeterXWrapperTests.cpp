/*
 * Tests the thin layer between the app and the bot defence client: turning the client's loosely
 * typed headers into HTTP headers, starting the client, logging its news, checking an error body
 * for a block and passing on how a captcha ended. The tests drive the shared client through the
 * functions in its Testing namespace and then read the wrapper's answers or the recorded log. Each
 * test holds a client scope, and several switch the client off midway to see what the wrapper
 * returns without one.
 */
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXWrapper.hpp"

#include "Outside/BotDefence/BotDefenceManager.hpp"
#include "Outside/BotDefence/Testing/ScopedBotDefence.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Endpointry::HttpRequest;
using TesselAppBase::PerimeterXWrapper;
using TesselAppBase::PerimeterXWrapperBlockResponse;
namespace Testing = BotDefence::Testing;

// The log test picks records by this subsystem and category, so both must equal the strings the
// wrapper logs with, or no records are found.
constexpr std::string_view subsystem = "com.mealmoot.ios";
constexpr std::string_view category = "PerimeterX";

class PerimeterXWrapperTest : public testing::Test {
protected:
    // Runs callbacks still queued while the client scope and the wrapper exist, so none reach the
    // next test.
    void TearDown() override { Dispatch::MainQueue::drain(); }

    Testing::ScopedBotDefence client;
    std::shared_ptr<PerimeterXWrapper> wrapper = std::make_shared<PerimeterXWrapper>();
};

TEST_F(PerimeterXWrapperTest, CoercionKeepsEveryEntryAsItsDescription) {
    EXPECT_TRUE(PerimeterXWrapper::coerceHttpHeadersType(std::nullopt).empty());
    EXPECT_TRUE(PerimeterXWrapper::coerceHttpHeadersType(Foundation::AnyDictionary{}).empty());

    // Keys and values need not be text. The number 7 becomes the name "7", true becomes "true",
    // 1.5 becomes "1.5", a list is written with its text quoted, and a null value is kept as
    // "null" rather than dropped.
    const Foundation::AnyDictionary headers{
        {"X-BD-Authorization", "3:token value"},
        {"Accept", "text/plain"},
        {std::int64_t{7}, true},
        {"X-Count", 1.5},
        {"X-List", Foundation::AnyValue::Array{std::int64_t{1}, "a"}},
        {"X-Nothing", nullptr},
    };
    const PerimeterXWrapper::HTTPHeaders expected{
        {HttpRequest::HeaderName(std::string("X-BD-Authorization")), "3:token value"},
        {HttpRequest::HeaderName::accept, "text/plain"},
        {HttpRequest::HeaderName(std::string("7")), "true"},
        {HttpRequest::HeaderName(std::string("X-Count")), "1.5"},
        {HttpRequest::HeaderName(std::string("X-List")), "[1, \"a\"]"},
        {HttpRequest::HeaderName(std::string("X-Nothing")), "null"},
    };
    EXPECT_EQ(PerimeterXWrapper::coerceHttpHeadersType(headers), expected);

    // Two keys that read alike: the later one's value stays.
    const auto merged = PerimeterXWrapper::coerceHttpHeadersType(
        Foundation::AnyDictionary{{"1", "text"}, {std::int64_t{1}, "number"}});
    EXPECT_EQ(merged, (PerimeterXWrapper::HTTPHeaders{{HttpRequest::HeaderName(std::string("1")), "number"}}));
}

TEST_F(PerimeterXWrapperTest, HeadersAreAskedOfTheClientAtEachRead) {
    EXPECT_TRUE(wrapper->additionalHeaders().empty()) << "not started";

    Testing::setHeaders(Foundation::AnyDictionary{{"X-BD-Authorization", "first"}});
    const auto first = wrapper->additionalHeaders();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.at(HttpRequest::HeaderName(std::string("X-BD-Authorization"))), "first");

    // A second value under the same name tells a fresh read from a cached one.
    Testing::setHeaders(Foundation::AnyDictionary{{"X-BD-Authorization", "second"}});
    EXPECT_EQ(wrapper->additionalHeaders().at(HttpRequest::HeaderName(std::string("X-BD-Authorization"))), "second");

    // The headers set above are still the last ones given, yet without a client the wrapper
    // returns none.
    Testing::setClientAvailable(false);
    EXPECT_TRUE(wrapper->additionalHeaders().empty());
}

TEST_F(PerimeterXWrapperTest, StartMakesTheWrapperTheClientsDelegateAndStartsIt) {
    wrapper->start("PXapp1234");
    const auto manager = BotDefence::BotDefenceManager::sharedInstance();
    EXPECT_EQ(manager->delegate(), wrapper);
    EXPECT_EQ(manager->appId(), "PXapp1234");
    // No test headers were set here, so these come from the started client itself.
    EXPECT_FALSE(wrapper->additionalHeaders().empty());

    // Clears the app id of the first start, which would otherwise hide the result of the second.
    // The client is made available again before the id is read, which shows that the start was
    // dropped and not kept for later.
    Testing::resetClient();
    Testing::setClientAvailable(false);
    wrapper->start("PXapp1234");
    Testing::setClientAvailable(true);
    EXPECT_EQ(manager->appId(), std::nullopt);
}

TEST_F(PerimeterXWrapperTest, LogsTheClientsNewsWithoutShowingHeadersOrVisitor) {
    const Foundation::Testing::RecordingLogSink sink;
    Testing::setVisitorId("visitor-3f9a");
    Testing::setHeaders(Foundation::AnyDictionary{{"X-BD-Authorization", "secret-token"}});
    wrapper->start("PXapp1234");
    // Lets the reports caused by start() through before the headers change, so that the first
    // token is logged too.
    Dispatch::MainQueue::drain();
    Testing::setHeaders(Foundation::AnyDictionary{{"X-BD-Authorization", "rotated-token"}});
    Testing::setHeaders(Foundation::AnyDictionary{{"X-BD-Authorization", std::int64_t{5}}});
    Testing::setVisitorId(std::nullopt);
    wrapper->managerReady(std::nullopt);

    const auto records = sink.records(subsystem, category);
    std::vector<std::string> unredacted;
    for (const auto& record : records) {
        EXPECT_EQ(record.type, Foundation::OSLogType::info);
        // The word nil is searched for as well: the public text must not reveal even that there is
        // no visitor id.
        for (const std::string_view secret : {"visitor-3f9a", "secret-token", "rotated-token", "nil"}) {
            EXPECT_EQ(record.message.find(secret), std::string::npos) << record.message;
        }
        // The sink keeps both forms of a record: message has private values masked,
        // unredactedMessage has them in full. The full form proves that the value was logged at
        // all.
        unredacted.push_back(record.unredactedMessage);
    }
    const std::vector<std::string> expected = {
        "Manager ready with vid: visitor-3f9a",
        "Received new HTTP headers: [\"X-BD-Authorization\": \"secret-token\"]",
        "Received new HTTP headers: [\"X-BD-Authorization\": \"rotated-token\"]",
        "Received new HTTP headers: [:]",  // not every value is text
        "Manager ready with vid: nil",
        "Received new HTTP headers: [:]",
    };
    // Compares the whole list, so a missing, extra or reordered record fails.
    EXPECT_EQ(unredacted, expected);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().message, "Manager ready with vid: <private>");
}

TEST_F(PerimeterXWrapperTest, BlockCheckWrapsTheClientsAnswer) {
    struct Case {
        std::string_view action;
        bool isBlocked;
    };
    for (const Case c : {Case{"block", true}, Case{"captcha", true}, Case{"allow", false}}) {
        const auto answer = wrapper->checkError(Testing::blockAnswer(c.action));
        // "allow" also gives an answer. A missing answer means the client did not recognise the
        // body; isBlocked() is a separate question.
        ASSERT_TRUE(answer) << c.action;
        EXPECT_EQ(answer->isBlocked(), c.isBlocked) << c.action;
    }
    EXPECT_FALSE(wrapper->checkError(Foundation::AnyDictionary{{"message", "Forbidden"}}));

    auto other = PerimeterXWrapperBlockResponse::fake();
    EXPECT_TRUE(other.isBlocked());
    EXPECT_EQ(other.body->type, BotDefence::BlockType::block);
    // The type is changed after construction, so isBlocked() has to follow the current body; a
    // type of 7 does not count as a block.
    other.body = std::make_shared<BotDefence::BlockResponse>(BotDefence::BlockResponse{BotDefence::BlockType{7}});
    EXPECT_FALSE(other.isBlocked());

    Testing::setClientAvailable(false);
    EXPECT_FALSE(wrapper->checkError(Testing::blockAnswer()));
}

TEST_F(PerimeterXWrapperTest, WithoutAClientACaptchaFailsAtOnce) {
    // The answer must be fetched while the client is still available, since checkError() returns
    // nothing without one.
    const auto answer = wrapper->checkError(Testing::blockAnswer());
    ASSERT_TRUE(answer);
    Testing::setClientAvailable(false);
    std::vector<std::string> calls;
    wrapper->handle(*answer, UIKit::make<UIKit::UIViewController>(), [&] { calls.push_back("success"); },
                    [&] { calls.push_back("failure"); }, [&] { calls.push_back("close"); });
    // Nothing is drained first, so the failure callback must run inside handle(), once and with
    // neither of the others.
    EXPECT_EQ(calls, std::vector<std::string>{"failure"});
}

} // namespace
