/*
 * Covers logging from the format string to the sink: how a message is composed and redacted, how
 * loggers pass entries to the current sink, and how sinks filter and write them. The current sink
 * is shared by the whole process, so each test that replaces it has to put the previous one back.
 * A recorder does so by its lifetime, while the other tests keep the value returned by setCurrent
 * and restore it by hand.
 */
#include "Platform/Foundation/Logging/Logger.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/Foundation/Logging/OSLogEntry.hpp"
#include "Platform/Foundation/Logging/OSLogSink.hpp"
#include "Platform/Foundation/Logging/StderrLogSink.hpp"
#include "Platform/Foundation/Logging/SyslogLogSink.hpp"
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <string>
#include <syslog.h>
#include <thread>
#include <vector>

namespace {

using Foundation::OSLogArgument;
using Foundation::OSLogEntry;
using Foundation::OSLogType;

// One row of the format table, with the text expected with redaction and without it. The views
// refer to string literals, so they stay valid for the whole test.
struct ComposeCase {
    std::string_view name;
    std::string_view format;
    std::vector<OSLogArgument> arguments;
    std::string_view shown;
    std::string_view unredacted;
};

TEST(OSLogTests, ComposesTheSystemLogFormatsAndRedactsPrivateArguments) {
    // A std::string rather than a literal, so that this kind of argument is covered as well.
    const std::string key = "KTForcedRTLEnabled";
    const std::vector<ComposeCase> cases = {
        {"text is private unless public",
         "Unable to decode '%@' as %{public}@ when stored object was %{public}@",
         {key, "Int64", "String"},
         "Unable to decode '<private>' as Int64 when stored object was String",
         "Unable to decode 'KTForcedRTLEnabled' as Int64 when stored object was String"},
        {"numbers are public", "%d of %ld, %lld, %u, %lu", {1, 2L, 3LL, 4U, 5UL}, "1 of 2, 3, 4, 5", "1 of 2, 3, 4, 5"},
        {"private modifier hides a number", "pin %{private}d", {1234}, "pin <private>", "pin 1234"},
        {"an object conversion hides a number", "count %@", {7}, "count <private>", "count 7"},
        {"public object conversion of a number", "count %{public}@", {7}, "count 7", "count 7"},
        {"text under a number conversion stays private", "%d", {"abc"}, "<private>", "abc"},
        {"percent sign", "100%% done", {}, "100% done", "100% done"},
        {"a lone trailing percent", "100%", {}, "100%", "100%"},
        {"missing argument is written as it stands", "%{public}@ and %{public}@", {"one"}, "one and %{public}@",
         "one and %{public}@"},
        {"extra arguments are ignored", "only %{public}@", {"a", "b"}, "only a", "only a"},
        {"an argument is never read as a format", "%{public}@", {"%@ %s %n %d"}, "%@ %s %n %d", "%@ %s %n %d"},
        {"an unknown conversion consumes nothing", "%q %{public}@", {"x"}, "%q x", "%q x"},
        {"width, precision and hex", "[%5d] %.2f %x %X %o", {42, 3.14159, 255, 255, 8}, "[   42] 3.14 ff FF 10",
         "[   42] 3.14 ff FF 10"},
        {"zero padding and sign", "%+04d", {7}, "+007", "+007"},
        {"huge widths are not formats", "%9999d", {1}, "%9999d", "%9999d"},
        {"64-bit extremes", "%lld %llu",
         {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max()},
         "-9223372036854775808 18446744073709551615", "-9223372036854775808 18446744073709551615"},
        {"booleans", "%{public}@ %d", {true, false}, "true 0", "true 0"},
        {"null text", "%{public}s", {static_cast<const char*>(nullptr)}, "(null)", "(null)"},
        {"explicitly public argument", "%@", {OSLogArgument::public_("shown")}, "shown", "shown"},
        {"explicitly private argument wins over the format", "%{public}@", {OSLogArgument::private_("secret")},
         "<private>", "secret"},
        {"private modifier wins over a public argument", "%{private}@", {OSLogArgument::public_("secret")},
         "<private>", "secret"},
        {"other modifiers are ignored", "%{public, name=x}@ %{bool}d", {"a", 1}, "a 1", "a 1"},
        {"a double under an object conversion", "%{public}@", {0.1}, "0.1", "0.1"},
        {"an unterminated modifier", "%{public", {"x"}, "%{public", "%{public"},
    };
    for (const ComposeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument turns redaction on. For "pin %{private}d" with 1234 this gives "pin
        // <private>", and the call below gives "pin 1234".
        EXPECT_EQ(OSLogEntry::compose(c.format, c.arguments, true), c.shown);
        EXPECT_EQ(OSLogEntry::compose(c.format, c.arguments, false), c.unredacted);
    }
}

TEST(OSLogTests, LoggerAndOsLogReachTheRecordingSinkWithLevelSubsystemAndCategory) {
    // Becomes the current sink on construction, so it has to exist before the first message is
    // logged.
    Foundation::Testing::RecordingLogSink recorder;
    const Foundation::Logger logger("com.example.app", "Keys");
    logger.debug("debug %{public}@", "d");
    logger.info("info %@", "private text");
    logger.notice("notice");
    logger.error("error %d", 3);
    logger.fault("fault");
    logger.log(OSLogType::info, "explicit %{public}s", "level");
    const Foundation::OSLog handle("com.example.ext", "service");
    // The free function takes its subsystem and category from the handle, which is why this
    // seventh record differs from the six made through the logger.
    Foundation::os_log("Error occured: %@", handle, OSLogType::error, "disk full");

    const auto records = recorder.records();
    // Stops the test here if the count is wrong, since the checks below index into the records.
    ASSERT_EQ(records.size(), 7u);
    // The order follows the calls above. A notice is recorded with the default level, hence the
    // third entry.
    const std::vector<OSLogType> types = {OSLogType::debug, OSLogType::info,  OSLogType::default_, OSLogType::error,
                                          OSLogType::fault, OSLogType::info,  OSLogType::error};
    for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(records[i].type, types[i]) << i;
    EXPECT_EQ(records[1].message, "info <private>");
    EXPECT_EQ(records[1].unredactedMessage, "info private text");
    EXPECT_EQ(records[1].format, "info %@");
    EXPECT_EQ(records[3].message, "error 3");
    EXPECT_EQ(records[5].message, "explicit level");
    EXPECT_EQ(records[6].subsystem, "com.example.ext");
    EXPECT_EQ(records[6].category, "service");
    EXPECT_EQ(records[6].message, "Error occured: <private>");
    // The filter leaves out the record made through the other handle: 6 of 7 remain.
    EXPECT_EQ(recorder.records("com.example.app", "Keys").size(), 6u);

    recorder.clear();
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(OSLogTests, RecorderRestoresThePreviousSink) {
    const auto before = Foundation::OSLogSink::current();
    {
        Foundation::Testing::RecordingLogSink outer;
        const auto outerSink = Foundation::OSLogSink::current();
        {
            // Recorders nest: the innermost one gets the entry, and its end brings back the outer
            // one, which must have seen nothing.
            Foundation::Testing::RecordingLogSink inner;
            Foundation::Logger("s", "c").error("to inner");
            EXPECT_EQ(inner.messages().size(), 1u);
        }
        EXPECT_EQ(Foundation::OSLogSink::current(), outerSink);
        EXPECT_TRUE(outer.messages().empty());
    }
    EXPECT_EQ(Foundation::OSLogSink::current(), before);
}

// Counts what it is asked, so a dropped level is never written.
class CountingSink final : public Foundation::OSLogSink {
public:
    // Relies on the order of the enumeration: debug, info and the default level have to sort below
    // error, and fault above it.
    bool isEnabled(OSLogType type) const override { return type >= OSLogType::error; }
    void write(const OSLogEntry&) override { ++writes; }
    std::atomic<int> writes{0};
};

TEST(OSLogTests, EntriesOfADisabledLevelNeverReachTheSink) {
    auto sink = std::make_shared<CountingSink>();
    // The sink is also kept here so that its count can be read after it has been replaced.
    const auto previous = Foundation::OSLogSink::setCurrent(sink);
    const Foundation::Logger logger("s", "c");
    logger.debug("dropped");
    logger.info("dropped");
    logger.notice("dropped");
    logger.error("kept");
    logger.fault("kept");
    // Restored before the check, so later tests do not log into this sink whatever the result. Of
    // the five entries, the three below error were dropped and two were written.
    Foundation::OSLogSink::setCurrent(previous);
    EXPECT_EQ(sink->writes.load(), 2);

    // Without an argument the threshold lies at info. Passing a level moves it, as the last check
    // shows for debug.
    const Foundation::StderrLogSink stderrSink;
    EXPECT_FALSE(stderrSink.isEnabled(OSLogType::debug));
    EXPECT_TRUE(stderrSink.isEnabled(OSLogType::info));
    EXPECT_TRUE(Foundation::StderrLogSink(OSLogType::debug).isEnabled(OSLogType::debug));
}

TEST(OSLogTests, StderrSinkWritesOneRedactedLinePerEntry) {
    const auto previous = Foundation::OSLogSink::setCurrent(std::make_shared<Foundation::StderrLogSink>());
    // The capture covers just the one log call, so the line count below is not disturbed by other
    // output.
    testing::internal::CaptureStderr();
    Foundation::Logger("com.example.app", "Net").error("Request to %@ failed with %d", "https://secret.example", 500);
    const std::string output = testing::internal::GetCapturedStderr();
    Foundation::OSLogSink::setCurrent(previous);

    // Searched for rather than compared as a whole, so the sink may put something in front of the
    // level. The text argument is redacted while the number 500 stays readable.
    EXPECT_NE(output.find("error [com.example.app:Net] Request to <private> failed with 500\n"), std::string::npos)
        << output;
    // Looks through the whole output, so the private text may not turn up outside the message
    // either.
    EXPECT_EQ(output.find("secret"), std::string::npos);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1);
}

TEST(OSLogTests, SyslogPrioritiesFollowTheLevels) {
    EXPECT_EQ(Foundation::SyslogLogSink::priority(OSLogType::debug), LOG_DEBUG);
    EXPECT_EQ(Foundation::SyslogLogSink::priority(OSLogType::info), LOG_INFO);
    EXPECT_EQ(Foundation::SyslogLogSink::priority(OSLogType::default_), LOG_NOTICE);
    EXPECT_EQ(Foundation::SyslogLogSink::priority(OSLogType::error), LOG_ERR);
    // Each level needs its own priority. A fault ranks above an error, and syslog counts
    // downwards, so LOG_CRIT is the smaller number.
    EXPECT_EQ(Foundation::SyslogLogSink::priority(OSLogType::fault), LOG_CRIT);
    EXPECT_FALSE(Foundation::SyslogLogSink().isEnabled(OSLogType::debug));
}

TEST(OSLogTests, ManyThreadsLogAtOnceAndEveryEntryIsKept) {
    // One recorder receives the entries of all threads, so its storage has to cope with writes at
    // the same time.
    Foundation::Testing::RecordingLogSink recorder;
    constexpr int threads = 8;
    constexpr int perThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // The thread number is captured by value because the loop goes on changing the variable
        // while the workers run.
        workers.emplace_back([t] {
            const Foundation::Logger logger("com.example.app", "Threads");
            for (int i = 0; i < perThread; ++i) logger.info("thread %d entry %d", t, i);
        });
    }
    // All workers have to be finished before the count is taken: 8 threads with 200 entries each
    // make 1600.
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(recorder.records().size(), static_cast<std::size_t>(threads * perThread));
}

} // namespace
