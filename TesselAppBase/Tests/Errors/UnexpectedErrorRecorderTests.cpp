/*
 * Checks how an unexpected error is reported: one NSError goes to the installed crash reporter,
 * and the caller gets back an error that can be shown. The error's domain is either given or built
 * from file, line and function, and its message travels in the user info. The recorder keeps the
 * reporter in static state, so initialize has to come before record or log, and the fixture
 * installs a fresh reporter for each of its tests. Debug builds also raise an assertion, which the
 * fixture captures so that the test can go on.
 */
#include "TesselAppBase/Main/Errors/UnexpectedErrorRecorder.hpp"

#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/Foundation/Errors/NSError.hpp"
#include "TesselAppBase/Tests/Support/RecordingCrashlytics.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using TesselAppBase::UnexpectedError;
using TesselAppBase::UnexpectedErrorRecorder;

using TesselAppBaseTests::RecordingCrashlytics;

// Returns a reference into the reporter's list, so it is valid only until that list is cleared or
// the reporter goes. If nothing was recorded, at(0) throws and the test fails there.
const Foundation::NSError& onlyError(const RecordingCrashlytics& crashlytics) {
    EXPECT_EQ(crashlytics.errors.size(), 1u);
    const auto* error = dynamic_cast<const Foundation::NSError*>(crashlytics.errors.at(0).get());
    EXPECT_NE(error, nullptr);
    return *error;
}

class UnexpectedErrorRecorderTest : public testing::Test {
protected:
    // Replaces the reporter left by the test before, since the installed one outlives a single
    // fixture.
    void SetUp() override { UnexpectedErrorRecorder::initialize(crashlytics); }

    // Debug builds raise an assertion with the message; the recorder captures it here.
    void expectAssertion(const std::string& message) const {
#ifndef NDEBUG
        // Compares the whole list, so a second assertion for the same error fails as well.
        EXPECT_EQ(assertions.messages(), std::vector<std::string>{message});
#else
        EXPECT_TRUE(assertions.messages().empty());
        (void)message;
#endif
    }

    // A member, so that it is already in place when the test body starts to record.
    Base::Testing::AssertionRecorder assertions;
    // Shared with the recorder: the test reads the same object that the recorder writes to.
    std::shared_ptr<RecordingCrashlytics> crashlytics = std::make_shared<RecordingCrashlytics>();
};

TEST_F(UnexpectedErrorRecorderTest, DomainTextFromAGivenPosition) {
    struct Case {
        const char* file;
        std::uint64_t line;
        const char* function;
        const char* domain;
    };
    // The file part is what follows the last "/", so "dir/" leaves it empty, and the separating
    // spaces stay even around empty parts. The largest 64-bit line number shows that the value is
    // not narrowed on its way into the text.
    const Case cases[] = {
        {"/Users/dev/App/Sources/File.ext", 7, "f()", "File.ext line 7 f()"},
        {"File.ext", 7, "f()", "File.ext line 7 f()"},  // no "/": the whole path
        {"relative/Store.cpp", 0, "load(from:)", "Store.cpp line 0 load(from:)"},
        {"dir/", 12, "", " line 12 "},
        {"", 18446744073709551615u, "g()", " line 18446744073709551615 g()"},
    };
    for (const Case& c : cases) {
        // onlyError expects exactly one entry, so the error of the previous row has to go first.
        crashlytics->errors.clear();
        UnexpectedErrorRecorder::record("message", c.file, c.line, c.function);
        EXPECT_EQ(onlyError(*crashlytics).domain(), c.domain) << c.file;
        EXPECT_EQ(UnexpectedErrorRecorder::domain(c.file, c.line, c.function), c.domain);
    }
}

TEST_F(UnexpectedErrorRecorderTest, DomainTextFromTheCallersSourceLocation) {
    // The record call must stay on the very next line. Anything put between the two shifts the
    // recorded line and breaks the comparison.
    const std::uint64_t line = __LINE__ + 1;
    UnexpectedErrorRecorder::record(UnexpectedError::unsupportedPath());
    // googletest places the body of a test in a method named TestBody, which is the function seen
    // by the source location.
    EXPECT_EQ(onlyError(*crashlytics).domain(),
              "UnexpectedErrorRecorderTests.cpp line " + std::to_string(line) + " TestBody()");
}

TEST(UnexpectedErrorRecorderFunctionTextTest, BareNameOfCompilerSignatures) {
    struct Case {
        const char* signature;
        const char* text;
    };
    // Return type, scopes, parameters and template arguments are all dropped: "static void
    // Core::Store::save<Core::Session>(const T&)" becomes "save()". A lambda is reported as the
    // function around it, and the call operator keeps its own parentheses, giving "operator()()".
    const Case cases[] = {
        {"void f()", "f()"},
        {"int main(int, char**)", "main()"},
        {"virtual void Suite_Name_Test::TestBody()", "TestBody()"},
        {"Core::SessionStore::SessionStore(std::shared_ptr<Core::Keychain>)", "SessionStore()"},
        {"std::optional<std::vector<int> > Core::Store::load(int) const", "load()"},
        {"void {anonymous}::helper()", "helper()"},
        {"virtual void (anonymous namespace)::Suite_Name_Test::TestBody()", "TestBody()"},
        {"T Core::pick(T) [with T = int]", "pick()"},
        {"static void Core::Store::save<Core::Session>(const T&)", "save()"},
        {"Core::Store::load()::<lambda(int)>", "load()"},
        {"bool Core::Matcher::operator()(int) const", "operator()()"},
        {"", "()"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnexpectedErrorRecorder::functionText(c.signature), c.text) << c.signature;
}

TEST_F(UnexpectedErrorRecorderTest, RecordsOneErrorAndReturnsADisplayableError) {
    const TesselAppBase::GenericAppError result = UnexpectedErrorRecorder::record("Session failed to load", "File.ext", 7, "f()");

    const Foundation::NSError& error = onlyError(*crashlytics);
    EXPECT_EQ(error.domain(), "File.ext line 7 f()");
    EXPECT_EQ(error.code(), 0);
    EXPECT_EQ(error.userInfo(), (Foundation::AnyValue::Dictionary{{"message", "Session failed to load"}}));
    EXPECT_EQ(result.description(), "Session failed to load");
    // Recording an error does not also write a log line; the two channels stay apart.
    EXPECT_TRUE(crashlytics->lines.empty());
    expectAssertion("Session failed to load");
}

TEST_F(UnexpectedErrorRecorderTest, RecordsWithAGivenDomain) {
    // With two arguments the second one is the whole domain, and no file or line is added to it.
    const auto result = UnexpectedErrorRecorder::record(UnexpectedError::unsupportedAction("share"), "UserNotificationEncoding");
    const Foundation::NSError& error = onlyError(*crashlytics);
    EXPECT_EQ(error.domain(), "UserNotificationEncoding");
    EXPECT_EQ(error.userInfo(), (Foundation::AnyValue::Dictionary{{"message", "Unsupported action: share"}}));
    EXPECT_EQ(result.description(), "Unsupported action: share");
    expectAssertion("Unsupported action: share");
}

TEST(UnexpectedErrorTest, NamedKinds) {
    EXPECT_EQ(UnexpectedError::missingRemoteID().rawValue, "Missing remote identifier");
    EXPECT_EQ(UnexpectedError::guetsUserUnavailable().rawValue, "Guest mode is not supported");
    EXPECT_EQ(UnexpectedError::unsupportedPath().rawValue, "This path should never occur");
    EXPECT_EQ(UnexpectedError::realmDBFileIsTooBig().rawValue, "Realm DB file is too big");
    // Compares addresses: a named kind is one shared object, and repeated calls refer to it.
    EXPECT_EQ(&UnexpectedError::missingRemoteID(), &UnexpectedError::missingRemoteID());
    EXPECT_EQ(UnexpectedError::unsupportedAction("Open Recipe").rawValue, "Unsupported action: Open Recipe");
    EXPECT_EQ(UnexpectedError::unsupportedAction("").rawValue, "Unsupported action: ");
}

TEST_F(UnexpectedErrorRecorderTest, LogPassesTheLineUnchanged) {
    UnexpectedErrorRecorder::log("dequeue failed at [0, 3]");
    // An empty line is passed on and not skipped, as the list below shows.
    UnexpectedErrorRecorder::log("");
    EXPECT_EQ(crashlytics->lines, (std::vector<std::string>{"dequeue failed at [0, 3]", ""}));
    EXPECT_TRUE(crashlytics->errors.empty());
    EXPECT_TRUE(assertions.messages().empty());
}

TEST_F(UnexpectedErrorRecorderTest, ASecondInitializeReplacesAndReleasesTheFirst) {
    // Watches the first reporter without keeping it alive.
    std::weak_ptr<RecordingCrashlytics> first = crashlytics;
    auto second = std::make_shared<RecordingCrashlytics>();
    UnexpectedErrorRecorder::initialize(second);
    // Drops the fixture's own reference. The recorder's must already be gone by now, or the weak
    // pointer would not expire.
    crashlytics.reset();
    EXPECT_TRUE(first.expired());

    UnexpectedErrorRecorder::record("late", "Domain");
    UnexpectedErrorRecorder::log("line");
    // Both calls after the switch reach the second reporter alone, since the first no longer
    // exists.
    EXPECT_EQ(second->errors.size(), 1u);
    EXPECT_EQ(second->lines, std::vector<std::string>{"line"});
}

// Death tests run in a fresh process, where nothing has been installed.
TEST(UnexpectedErrorRecorderDeathTest, RecordingOrLoggingBeforeInitializeStops) {
    // googletest runs suites whose names end in DeathTest first, ahead of the fixtures that
    // install a reporter. The assertion recorder shows that the stop is not an assertion that
    // could be captured and passed over.
    Base::Testing::AssertionRecorder assertions;
    EXPECT_DEATH(UnexpectedErrorRecorder::record("too early", "Domain"),
                 "UnexpectedErrorRecorder::record called before UnexpectedErrorRecorder::initialize");
    EXPECT_DEATH(UnexpectedErrorRecorder::log("too early"),
                 "UnexpectedErrorRecorder::log called before UnexpectedErrorRecorder::initialize");
}

} // namespace
