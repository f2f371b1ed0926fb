/*
 * Checks how an NSError turns its domain, code and user info into text, and that those three parts
 * survive being thrown and cloned. A text description in the user info wins, then a failure reason
 * added to a general sentence, then the domain and code. The other texts are read from the user
 * info under their own keys, and a value that is not text counts as absent.
 */
#include "Platform/Foundation/Errors/LocalizedError.hpp"
#include "Platform/Foundation/Errors/NSError.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Foundation::AnyValue;
using Foundation::NSError;

TEST(NSErrorTests, LocalizedDescriptionComesFromUserInfoOrDomainAndCode) {
    struct Case {
        AnyValue::Dictionary userInfo;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "The operation couldn\u2019t be completed. (Sample.Domain error 5.)"},
        {{{"NSLocalizedDescription", "The image could not be saved."}}, "The image could not be saved."},
        {{{"NSLocalizedFailureReason", "The disk is full."}}, "The operation couldn\u2019t be completed. The disk is full."},
        {{{"NSLocalizedDescription", "Described."}, {"NSLocalizedFailureReason", "Reason."}}, "Described."},
        // A value that is not text is not a description.
        {{{"NSLocalizedDescription", std::int64_t{7}}}, "The operation couldn\u2019t be completed. (Sample.Domain error 5.)"},
        {{{"message", "kept apart"}}, "The operation couldn\u2019t be completed. (Sample.Domain error 5.)"},
    };
    // Each case goes through both the member and the free function, which have to agree. With both
    // keys set, "Described." comes back and "Reason." is left out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        NSError error("Sample.Domain", 5, c.userInfo);
        EXPECT_EQ(error.localizedDescription(), c.expected);
        EXPECT_EQ(Foundation::localizedDescription(error), c.expected);
    }
    EXPECT_EQ(NSError("D", -1009).localizedDescription(), "The operation couldn\u2019t be completed. (D error -1009.)");
}

TEST(NSErrorTests, KeepsDomainCodeAndUserInfoThroughThrowAndClone) {
    const NSError original("File.swift line 12 record()", 0, {{"message", "boom"}});
    try {
        throw original;
    } catch (const Base::Error& caught) {
        // The caught reference has the base type, so clone has to copy the whole derived object.
        // The cast below would give null if only the base part were copied.
        std::unique_ptr<Base::Error> copy = caught.clone();
        const auto* error = dynamic_cast<const NSError*>(copy.get());
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(*error, original);
        EXPECT_EQ(error->domain(), "File.swift line 12 record()");
        EXPECT_EQ(error->code(), 0);
        ASSERT_NE(error->userInfo().find("message"), nullptr);
        EXPECT_EQ(*error->userInfo().find("message")->string(), "boom");
    }
    // Equality covers the user info as well as the code: each of these two differs from the
    // original in one part.
    EXPECT_NE(original, NSError("File.swift line 12 record()", 1, {{"message", "boom"}}));
    EXPECT_NE(original, NSError("File.swift line 12 record()", 0, {{"message", "other"}}));
}

TEST(NSErrorTests, TextsUnderTheirKeys) {
    NSError error("D", 1,
                  {{"NSLocalizedFailureReason", "why"}, {"NSLocalizedRecoverySuggestion", "try again"}, {"NSHelpAnchor", 3}});
    EXPECT_EQ(error.localizedFailureReason(), "why");
    EXPECT_EQ(error.localizedRecoverySuggestion(), "try again");
    // The number 3 under this key is not text, so the accessor reports nothing, while the debug
    // description still prints it.
    EXPECT_EQ(error.helpAnchor(), std::nullopt);
    EXPECT_EQ(error.debugDescription(),
              "Error Domain=D Code=1 \"The operation couldn\u2019t be completed. why\" UserInfo={NSLocalizedFailureReason=why, "
              "NSLocalizedRecoverySuggestion=try again, NSHelpAnchor=3}");
}

} // namespace
