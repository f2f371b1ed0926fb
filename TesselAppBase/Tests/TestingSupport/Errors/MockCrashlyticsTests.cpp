/*
 * Checks that the crash reporter double turns each protocol call into an Invocation, appended in
 * call order, and that invocations compare and print usefully. Calls go in through the protocol
 * reference, and the record is read from the mock itself. Custom values and recorded errors are
 * reduced to the fact of the call, so tests that need the content must look elsewhere.
 */
#include "TesselAppBase/TestingSupport/Errors/MockCrashlytics.hpp"

#include "Outside/Endpointry/NetworkError.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using TesselAppBase::CrashlyticsProtocol;
using TesselAppBase::MockCrashlytics;
using Invocation = MockCrashlytics::Invocation;

TEST(MockCrashlyticsTest, RecordsWhatItIsToldWithoutValuesOrErrors) {
    MockCrashlytics mock;
    CrashlyticsProtocol& crashlytics = mock;
    crashlytics.setUserID(std::nullopt);
    crashlytics.setUserID(std::string());
    // An integer and then a boolean are set under the same key; both appear as
    // setCustomValue("key"), since the value is not part of the record.
    crashlytics.setCustomValue(Foundation::AnyValue(std::int64_t{1}), "key");
    crashlytics.setCustomValue(Foundation::AnyValue(true), "key");
    // Two different errors give two equal recordError entries.
    crashlytics.record(Base::makeAnyError(Endpointry::NetworkError::notFound()));
    crashlytics.record(Base::makeAnyError(Endpointry::NetworkError::forbidden()));
    crashlytics.log("line");

    const std::vector<Invocation> expected{
        Invocation::setUserId(std::nullopt), Invocation::setUserId(""),    Invocation::setCustomValue("key"),
        Invocation::setCustomValue("key"),   Invocation::recordError(),    Invocation::recordError(),
        Invocation::log("line")};
    EXPECT_EQ(mock.invocations(), expected);
    // An absent identifier is not the empty one.
    EXPECT_NE(Invocation::setUserId(std::nullopt), Invocation::setUserId(""));
    // The same text under two kinds of call must differ, so equality covers the kind as well as
    // the payload.
    EXPECT_NE(Invocation::log("key"), Invocation::setCustomValue("key"));
}

TEST(MockCrashlyticsTest, InvocationsPrintAsTheCallsThatWereMade) {
    std::ostringstream out;
    // A missing identifier prints as nil and a present one in quotes, which keeps failed
    // comparisons readable.
    out << Invocation::setUserId(std::nullopt) << ' ' << Invocation::setUserId("42") << ' ' << Invocation::recordError();
    EXPECT_EQ(out.str(), "setUserId(nil) setUserId(\"42\") recordError");
}

} // namespace
