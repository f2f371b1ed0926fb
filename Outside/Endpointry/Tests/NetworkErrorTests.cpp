/*
 * Fixes the observable behaviour of NetworkError: case positions and names, equality, and what its
 * debug text reveals. Errors are built through the static factories and then read through
 * caseIndex, caseName, is, as and debugDescription. A wrapped error is carried as a shared Base
 * error, so the tests also check that its concrete type survives wrapping, throwing and copying.
 */
#include "Outside/Endpointry/NetworkError.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Endpointry::NetworkError;
using Code = Foundation::URLError::Code;

TEST(NetworkError, CasesKeepTheirPositions) {
    auto underlying = Base::makeAnyError(Foundation::DecodingError::dataCorrupted({}, "bad"));
    struct Case {
        NetworkError error;
        std::size_t index;
        std::string_view name;
    };
    // One row per case, with its expected position and name. Moving a case in the type changes its
    // index and fails its row.
    const std::vector<Case> cases{
        {NetworkError::apiErrorWithFields("Taken", {{"email", {"is taken"}}}), 0, "apiErrorWithFields"},
        {NetworkError::apiError("Nope"), 1, "apiError"},
        {NetworkError::decodingFailed(Foundation::Data::fromString("{"), underlying), 2, "decodingFailed"},
        {NetworkError::underlying(underlying), 3, "underlying"},
        {NetworkError::httpError(500, {}, {}), 4, "httpError"},
        {NetworkError::invalidURL("https://"), 5, "invalidURL"},
        {NetworkError::urlError(Code::timedOut), 6, "urlError"},
        {NetworkError::invalidResponse(), 7, "invalidResponse"},
        {NetworkError::noData(), 8, "noData"},
        {NetworkError::unauthorized(), 9, "unauthorized"},
        {NetworkError::forbidden(), 10, "forbidden"},
        {NetworkError::notFound(), 11, "notFound"},
        {NetworkError::tooManyRequests(), 12, "tooManyRequests"},
        {NetworkError::requestEncodingFailed(), 13, "requestEncodingFailed"},
        {NetworkError::serviceUnavailable(), 14, "serviceUnavailable"},
    };
    // Makes the table complete: a new case raises caseCount and fails here until it gets a row.
    ASSERT_EQ(cases.size(), NetworkError::caseCount);
    std::set<std::string_view> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(c.error.caseIndex(), c.index);
        EXPECT_EQ(c.error.caseName(), c.name);
        names.insert(c.error.caseName());
    }
    // A set drops duplicates, so two cases sharing a name would leave fewer entries than
    // caseCount.
    EXPECT_EQ(names.size(), NetworkError::caseCount);
    EXPECT_TRUE(NetworkError::serviceUnavailable().is<NetworkError::ServiceUnavailable>());
}

TEST(NetworkError, TheUnderlyingErrorKeepsItsTypeAndComparesByIdentity) {
    auto thrown = Base::makeAnyError(Foundation::DecodingError::keyNotFound({}, "No value for id"));
    NetworkError error = NetworkError::underlying(thrown);
    const auto* payload = error.as<NetworkError::Underlying>();
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->error, thrown);
    // The payload is held as a base error; the cast shows that the DecodingError inside was not
    // reduced to its base.
    EXPECT_NE(dynamic_cast<const Foundation::DecodingError*>(payload->error.get()), nullptr);

    EXPECT_EQ(error, NetworkError::underlying(thrown));
    // The second error has the same content but is a separate object, so it compares unequal.
    // Wrapping the same object twice, as above, compares equal.
    EXPECT_NE(error, NetworkError::underlying(Base::makeAnyError(Foundation::DecodingError::keyNotFound({}, "No value for id"))));
    EXPECT_EQ(NetworkError::urlError(Code::cancelled), NetworkError::urlError(Code::cancelled));
    EXPECT_NE(NetworkError::urlError(Code::cancelled), NetworkError::urlError(Code::timedOut));
    // Both messages are empty, yet the values differ because the case itself takes part in
    // equality.
    EXPECT_NE(NetworkError::apiError(""), NetworkError::apiErrorWithFields("", {}));
}

TEST(NetworkError, TheDebugDescriptionNeverShowsBodiesOrServerTexts) {
    // The status code is printed, while the header value and the body given here must not appear.
    // The same holds for the message of apiError below.
    EXPECT_EQ(NetworkError::httpError(500, {{"Set-Cookie", "secret"}}, Foundation::Data::fromString("token=abc"))
                  .debugDescription(),
              "NetworkError.httpError(statusCode: 500)");
    EXPECT_EQ(NetworkError::urlError(Code::timedOut).debugDescription(), "NetworkError.urlError(timedOut)");
    EXPECT_EQ(NetworkError::apiError("Hello Ann").debugDescription(), "NetworkError.apiError");
    EXPECT_EQ(NetworkError::serviceUnavailable().debugDescription(), "NetworkError.serviceUnavailable");
    // Thrown and carried like every error.
    try {
        throw NetworkError::notFound();
    } catch (const Base::Error& error) {
        EXPECT_EQ(error.debugDescription(), "NetworkError.notFound");
        // The copy is made from a base reference, so it has to keep the dynamic type; a sliced
        // copy would make the cast below give null.
        auto copy = Base::makeAnyError(error);
        EXPECT_EQ(*dynamic_cast<const NetworkError*>(copy.get()), NetworkError::notFound());
    }
}

} // namespace
