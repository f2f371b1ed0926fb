/*
 * Checks registering and unregistering font files at run time, and the recorder that makes chosen
 * registrations fail. Whether a file is registered is observed by asking for the "Noto Sans"
 * family: it resolves to that family while registered and to DejaVu Sans otherwise. Registrations
 * apply to the whole process, so tests share them and have to undo their own before ending.
 * Refusals are compared by error code.
 */
#include "Platform/Foundation/Errors/NSError.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "Platform/UIKit/CoreText/CTFontManager.hpp"
#include "Platform/UIKit/CoreText/CTFontManagerError.hpp"
#include "Platform/UIKit/Testing/FontRegistrationRecorder.hpp"
#include "Platform/UIKit/Tests/Fonts/NotoSansRegistration.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace CoreText {
namespace {

using UIKit::Tests::notoSansURL;
constexpr auto process = CTFontManagerScope::process;

// Looks the family up afresh on each call, so calling it again after a change shows the current
// registrations. A font kept from an earlier call would not.
UIKit::UIFontRef notoSans() { return UIKit::UIFont::make(UIKit::UIFontDescriptor({.family = "Noto Sans"}), 16); }

// The error's code when it is a font-manager NSError, else -1.
std::int64_t codeOf(const Base::AnyError& error) {
    // The cast gives null both for a missing error and for one of another type, so either ends as
    // -1.
    const auto* nsError = dynamic_cast<const Foundation::NSError*>(error.get());
    // Codes have meaning only within their domain; without this test an equal number from another
    // domain would pass.
    if (nsError == nullptr || nsError->domain() != CTFontManagerErrorDomain) return -1;
    return nsError->code();
}

// A font file of these bytes in a folder of its own.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& contents) {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        std::fwrite(contents.data(), 1, contents.size(), file);
        std::fclose(file);
    }
    Foundation::URL url() const { return Foundation::URL::fileURLWithPath(path_.string()); }

private:
    // Declared before path_ because members are initialised in this order and path_ is built from
    // the folder. Keep the object alive while its URL is in use.
    const Foundation::Testing::TemporaryDirectory folder_{"uikit-font"};
    const std::filesystem::path path_ = folder_ / "font.ttf";
};

TEST(CTFontManagerTests, registeredFileProvidesItsFamilyUntilUnregistered) {
    const Foundation::URL regular = notoSansURL("Regular");
    // The starting state: this fails if an earlier test left the font registered.
    EXPECT_EQ(notoSans()->familyName(), "DejaVu Sans");

    Base::AnyError error;
    ASSERT_TRUE(CTFontManagerRegisterFontsForURL(regular, process, &error));
    EXPECT_EQ(error, nullptr);
    auto registered = notoSans();
    EXPECT_EQ(registered->familyName(), "Noto Sans");
    // Taken while the file is registered, to be compared once it has been removed.
    const double lineHeight = registered->lineHeight();

    ASSERT_TRUE(CTFontManagerUnregisterFontsForURL(regular, process, &error));
    EXPECT_EQ(notoSans()->familyName(), "DejaVu Sans");
    // A font made while the file was registered keeps its face.
    EXPECT_EQ(registered->familyName(), "Noto Sans");
    EXPECT_DOUBLE_EQ(registered->lineHeight(), lineHeight);

    // Registering again after removal works.
    ASSERT_TRUE(CTFontManagerRegisterFontsForURL(regular, process));
    EXPECT_EQ(notoSans()->familyName(), "Noto Sans");
    // Undoes the second registration, which would otherwise outlast this test and break the
    // fallback checks in others.
    ASSERT_TRUE(CTFontManagerUnregisterFontsForURL(regular, process));
}

TEST(CTFontManagerTests, refusalsCarryTheFontManagerErrorCode) {
    ScratchFile notAFont("This is not a font file.");
    UIKit::Tests::NotoSansRegistration noto; // Regular is registered now

    struct Case {
        const char* name;
        // A function pointer lets register and unregister share one table, as both have the same
        // signature.
        bool (*call)(const Foundation::URL&, CTFontManagerScope, Base::AnyError*);
        Foundation::URL url;
        CTFontManagerError code;
    };
    const Case cases[] = {
        {"missing file", CTFontManagerRegisterFontsForURL, Foundation::URL::fileURLWithPath("/nonexistent/font.ttf"),
         CTFontManagerError::fileNotFound},
        {"not a file URL", CTFontManagerRegisterFontsForURL,
         *Foundation::URL::fromString("https://example.com/font.ttf"), CTFontManagerError::fileNotFound},
        {"not a font", CTFontManagerRegisterFontsForURL, notAFont.url(), CTFontManagerError::unrecognizedFormat},
        {"registered twice", CTFontManagerRegisterFontsForURL, notoSansURL("Regular"),
         CTFontManagerError::alreadyRegistered},
        {"unregister unknown", CTFontManagerUnregisterFontsForURL, notAFont.url(), CTFontManagerError::notRegistered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Base::AnyError error;
        // The same call is made twice, first with an error slot and then without. Both must be
        // refused, so a refusal must not change what is registered.
        EXPECT_FALSE(c.call(c.url, process, &error));
        EXPECT_EQ(codeOf(error), static_cast<std::int64_t>(c.code));
        // Not asking for the error is fine too.
        EXPECT_FALSE(c.call(c.url, process, nullptr));
    }
    // A refused file adds nothing: the family still resolves to Noto Sans from the real file.
    EXPECT_EQ(notoSans()->fontName(), "NotoSans-Regular");
}

TEST(FontRegistrationRecorderTests, failsTheChosenURLAndRecordsEveryCall) {
    const Foundation::URL regular = notoSansURL("Regular");
    const Foundation::URL bold = notoSansURL("Bold");
    {
        // The recorder lives in an inner block so that its effect ends before the checks after it.
        Testing::FontRegistrationRecorder recorder;
        recorder.failRegistration(regular);

        Base::AnyError error;
        EXPECT_FALSE(CTFontManagerRegisterFontsForURL(regular, process, &error));
        // This code differs from those in the refusal table above, so the failure comes from the
        // recorder and not from a real missing or duplicate file.
        EXPECT_EQ(codeOf(error), static_cast<std::int64_t>(CTFontManagerError::invalidFontData));
        EXPECT_EQ(notoSans()->familyName(), "DejaVu Sans");
        // The chosen URL keeps failing, not just the first time. This call also counts as the
        // second of the three recorded.
        EXPECT_FALSE(CTFontManagerRegisterFontsForURL(regular, process));

        // Bold was not chosen to fail, so its calls succeed and are still recorded.
        EXPECT_TRUE(CTFontManagerRegisterFontsForURL(bold, process));
        EXPECT_TRUE(CTFontManagerUnregisterFontsForURL(bold, process));

        // Refused calls count as well: regular twice and bold once make 3. Unregistering is listed
        // separately.
        EXPECT_EQ(recorder.registrationCount(), 3u);
        EXPECT_EQ(recorder.registerCalls(), (std::vector<Foundation::URL>{regular, regular, bold}));
        EXPECT_EQ(recorder.unregisterCalls(), std::vector<Foundation::URL>{bold});
    }
    // Without the recorder the file registers normally.
    EXPECT_TRUE(CTFontManagerRegisterFontsForURL(regular, process));
    EXPECT_EQ(notoSans()->familyName(), "Noto Sans");
    // Leaves the process without Noto Sans again, as the other tests expect.
    EXPECT_TRUE(CTFontManagerUnregisterFontsForURL(regular, process));
}

} // namespace
} // namespace CoreText
