/*
 * Checks the sentence shown to a user for an error, depending on which texts its type supplies.
 * The sample types cover a full description, a reason alone, no texts, and no localized interface
 * at all. Each is passed as a general error pointer, so the texts must be found from the object's
 * actual type.
 */
#include "Platform/Foundation/Errors/LocalizedError.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Sample {

class DescribedError : public Base::ErrorBase<DescribedError>, public Foundation::LocalizedError {
public:
    std::optional<std::string> errorDescription() const override { return "Something went wrong."; }
};

class ReasonOnlyError : public Base::ErrorBase<ReasonOnlyError>, public Foundation::LocalizedError {
public:
    std::optional<std::string> failureReason() const override { return "The server is down."; }
};

// Overrides nothing, so it shows the interface's defaults.
class SilentLocalizedError : public Base::ErrorBase<SilentLocalizedError>, public Foundation::LocalizedError {};

class PlainError : public Base::ErrorBase<PlainError> {};

} // namespace Sample

namespace {

TEST(LocalizedErrorTests, LocalizedDescriptionOfAnyError) {
    struct Case {
        std::shared_ptr<const Base::Error> error;
        const char* expected;
    };
    // A description is used whole. A reason alone follows a fixed opening sentence. With neither,
    // the type name and the number 1 stand in, whether or not the type has the localized
    // interface.
    const Case cases[] = {
        {Base::makeAnyError(Sample::DescribedError()), "Something went wrong."},
        {Base::makeAnyError(Sample::ReasonOnlyError()), "The operation couldn\u2019t be completed. The server is down."},
        {Base::makeAnyError(Sample::SilentLocalizedError()),
         "The operation couldn\u2019t be completed. (Sample::SilentLocalizedError error 1.)"},
        {Base::makeAnyError(Sample::PlainError()), "The operation couldn\u2019t be completed. (Sample::PlainError error 1.)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Foundation::localizedDescription(*c.error), c.expected);
    }
}

TEST(LocalizedErrorTests, TextsAreAbsentUnlessGiven) {
    Sample::SilentLocalizedError error;
    // Calls go through the interface, as a handler that knows nothing of the concrete type would
    // make them.
    const Foundation::LocalizedError& localized = error;
    EXPECT_EQ(localized.errorDescription(), std::nullopt);
    EXPECT_EQ(localized.failureReason(), std::nullopt);
    EXPECT_EQ(localized.recoverySuggestion(), std::nullopt);
    EXPECT_EQ(localized.helpAnchor(), std::nullopt);
}

} // namespace
