/*
 * Checks how ShareMethod turns a share target's identifier into a known method, or keeps it as
 * unknown. Known names are looked for anywhere in the identifier, without regard to letter case
 * and in a fixed order, so the order decides when several names occur.
 */
#include "TesselAppBase/Main/Logging/ShareMethod.hpp"

#include "Platform/Foundation/Coding/JSONEncoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TesselAppBase::ShareMethod;

// Returns the JSON bytes as text, including the quotes around the string.
std::string encoded(const ShareMethod& method) {
    const Foundation::Data data = Foundation::JSONEncoder().encode(method);
    return std::string(data.bytes().begin(), data.bytes().end());
}

TEST(ShareMethodTest, RecognisesTheFirstTargetInRecognitionOrder) {
    struct Case {
        const char* eventID;
        const char* value;
    };
    // "PostToTwitter.copy" contains both twitter and copy, and twitter wins because it is tried
    // first. Changing the order would change the result for such identifiers.
    const Case cases[] = {
        {"com.facebook.Facebook.ShareExtension", "facebook"},
        {"FACEBOOK", "facebook"},
        {"net.whatsapp.WhatsApp.ShareExtension", "whatsapp"},
        {"com.apple.UIKit.activity.CopyToPasteboard", "copy"},
        {"com.apple.UIKit.activity.Mail", "com.apple.UIKit.activity.Mail"}, // mail is not "email"
        {"com.apple.UIKit.activity.PostToTwitter.copy", "twitter"},         // twitter before copy
        {"sms-and-whatsapp", "sms"},                                        // sms before whatsapp
        {"com.burbn.instagram.InstagramStories", "instagramStories"},
        {"instagramstories.facebook", "instagramStories"},                  // first in the order
        {"pinterest", "pinterest"},
        {"GPlus", "gplus"},
        {"Email", "email"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ShareMethod(c.eventID).value(), c.value) << '"' << c.eventID << '"';

    // Asks for the stored alternative itself, since value() alone cannot tell a known method from
    // an unknown one with the same text.
    EXPECT_TRUE(ShareMethod("Com.Facebook").is<ShareMethod::Facebook>());
    EXPECT_TRUE(ShareMethod("").is<ShareMethod::Unknown>());
    // An unknown identifier keeps its own letter case.
    const ShareMethod unknown("Com.Example.Share");
    ASSERT_TRUE(unknown.is<ShareMethod::Unknown>());
    EXPECT_EQ(unknown.as<ShareMethod::Unknown>()->rawEventID, "Com.Example.Share");
}

TEST(ShareMethodTest, AllMethodsInRecognitionOrder) {
    const std::vector<std::string> expected{"instagramStories", "facebook", "pinterest", "gplus", "twitter",
                                            "email",            "sms",      "whatsapp",  "copy"};
    // The list is read twice to show that reading it does not change it.
    for (int read = 0; read < 2; ++read) {
        std::vector<std::string> values;
        for (const ShareMethod& method : ShareMethod::allMethods()) {
            EXPECT_FALSE(method.is<ShareMethod::Unknown>());
            values.push_back(method.value());
        }
        EXPECT_EQ(values, expected);
    }
}

TEST(ShareMethodTest, EncodesAsItsText) {
    EXPECT_EQ(encoded(ShareMethod::whatsApp()), "\"whatsapp\"");
    EXPECT_EQ(encoded(ShareMethod::instagramStories()), "\"instagramStories\"");
    // An unknown target is encoded with its original capitals, unlike a recognised one, which
    // gives its fixed name.
    EXPECT_EQ(encoded(ShareMethod::unknown("Some.Target")), "\"Some.Target\"");
}

} // namespace
