/*
 * Exercises notification contents, sounds, requests, attachments and the base service extension
 * with GoogleTest. The content tests fill one object, copy it, edit one side and check that the
 * others keep their values. The attachment tests write small files into a scratch directory, build
 * attachments from their URLs and compare either the detected type or the code of the thrown
 * NSError. The HEIC box rules are checked straight on byte strings, without a file.
 */
#include "Platform/Foundation/Errors/NSError.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "Platform/UserNotifications/UNError.hpp"
#include "Platform/UserNotifications/UNMutableNotificationContent.hpp"
#include "Platform/UserNotifications/UNNotificationAttachment.hpp"
#include "Platform/UserNotifications/UNNotificationContent.hpp"
#include "Platform/UserNotifications/UNNotificationRequest.hpp"
#include "Platform/UserNotifications/UNNotificationServiceExtension.hpp"
#include "Platform/UserNotifications/UNNotificationSound.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using namespace UserNotifications;

// Sets everything except the attachments, which stay empty. Tests rely on these exact values: the
// thread is compared with "thread", the body with "body", and the user info must hold two entries.
std::shared_ptr<UNMutableNotificationContent> filledContent() {
    auto content = std::make_shared<UNMutableNotificationContent>();
    content->setTitle("title");
    content->setSubtitle("subtitle");
    content->setBody("body");
    content->setUserInfo(Foundation::AnyDictionary{{"group", "g1"}, {"count", 3}});
    content->setThreadIdentifier("thread");
    content->setCategoryIdentifier("comment");
    content->setSound(UNNotificationSound::soundNamed("chime.caf"));
    content->setBadge(4);
    return content;
}

// EXPECT_EQ does not stop at a failure, so one run reports each field that differs.
void expectSameValues(const UNNotificationContent& a, const UNNotificationContent& b) {
    EXPECT_EQ(a.title(), b.title());
    EXPECT_EQ(a.subtitle(), b.subtitle());
    EXPECT_EQ(a.body(), b.body());
    EXPECT_EQ(a.userInfo(), b.userInfo());
    EXPECT_EQ(a.threadIdentifier(), b.threadIdentifier());
    EXPECT_EQ(a.categoryIdentifier(), b.categoryIdentifier());
    EXPECT_EQ(a.attachments(), b.attachments());
    EXPECT_EQ(a.sound(), b.sound());
    EXPECT_EQ(a.badge(), b.badge());
}

// An unset badge is an empty optional, which differs from a badge of 0, and an unset sound is null
// rather than the default sound.
TEST(UNNotificationContentTest, NewContentIsEmpty) {
    const UNMutableNotificationContent content;
    EXPECT_EQ(content.title(), "");
    EXPECT_EQ(content.body(), "");
    EXPECT_TRUE(content.userInfo().isEmpty());
    EXPECT_TRUE(content.attachments().empty());
    EXPECT_EQ(content.sound(), nullptr);
    EXPECT_FALSE(content.badge().has_value());
}

TEST(UNNotificationContentTest, CopiesAreSnapshotsOfTheirKind) {
    auto original = filledContent();

    // The source is mutable but the snapshot must not be, so a cast to the mutable class has to
    // give null; otherwise a holder could edit it.
    const auto snapshot = original->copy();
    EXPECT_EQ(std::dynamic_pointer_cast<UNMutableNotificationContent>(snapshot), nullptr);
    expectSameValues(*snapshot, *original);

    // mutableCopy() returns a pointer to the base class, so the setters are reached through a
    // cast. ASSERT_NE ends the test before a null copy could be dereferenced.
    const auto copy = std::dynamic_pointer_cast<UNMutableNotificationContent>(original->mutableCopy());
    ASSERT_NE(copy, nullptr);
    expectSameValues(*copy, *original);

    // Editing the copy leaves the original and the snapshot alone, and the other way round.
    copy->setThreadIdentifier("other");
    copy->setUserInfo({});
    // This edit comes after both copies were made, so the snapshot and the copy must still say
    // "body".
    original->setBody("changed");
    EXPECT_EQ(original->threadIdentifier(), "thread");
    EXPECT_EQ(snapshot->body(), "body");
    EXPECT_EQ(copy->body(), "body");
    EXPECT_EQ(snapshot->userInfo().size(), 2u);

    // A read-only content also gives a mutable copy.
    EXPECT_NE(std::dynamic_pointer_cast<UNMutableNotificationContent>(snapshot->mutableCopy()), nullptr);
}

// Two calls must compare equal, and the missing name is what tells the default sound from a named
// one.
TEST(UNNotificationSoundTest, DefaultIsOneUnnamedSound) {
    EXPECT_EQ(UNNotificationSound::default_(), UNNotificationSound::default_());
    EXPECT_FALSE(UNNotificationSound::default_()->name().has_value());
    EXPECT_EQ(UNNotificationSound::soundNamed("a.caf")->name(), "a.caf");
}

// The request receives the content by reference, so the edit made after construction shows whether
// it kept its own copy.
TEST(UNNotificationRequestTest, KeepsASnapshotOfTheContent) {
    auto content = filledContent();
    const UNNotificationRequest request("id-1", *content, nullptr);
    content->setBody("edited later");

    EXPECT_EQ(request.identifier(), "id-1");
    EXPECT_EQ(request.trigger(), nullptr);
    EXPECT_EQ(request.content()->body(), "body");
    EXPECT_EQ(request.content()->threadIdentifier(), "thread");
}

// GoogleTest builds a new fixture object for each test, so each one has its own scratch_ member to
// write into.
class TemporaryFiles : public testing::Test {
protected:
    // Writes exactly bytes.size() bytes, so zero bytes inside the data reach the file. An existing
    // file of the same name is replaced.
    Foundation::URL file(std::string_view name, std::string_view bytes) const {
        const std::string path = directory_ + "/" + std::string(name);
        std::FILE* out = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
        return Foundation::URL::fileURLWithPath(path);
    }
    // A file of `size` bytes that starts with `bytes` (the rest a hole, so it costs no disk).
    Foundation::URL sized(std::string_view name, std::string_view bytes, std::uintmax_t size) const {
        const Foundation::URL url = file(name, bytes);
        std::filesystem::resize_file(url.path(), size);
        return url;
    }
    // No test writes a file of this name, so the path stays absent.
    Foundation::URL missing() const { return Foundation::URL::fileURLWithPath(directory_ + "/missing.png"); }
    Foundation::URL folder() const { return Foundation::URL::fileURLWithPath(directory_, true); }

private:
    // Must be declared before directory_, whose initializer reads it; members are initialized in
    // declaration order.
    const Foundation::Testing::TemporaryDirectory scratch_{"un-attachment"};
    const std::string directory_ = scratch_.path().string();
};

using namespace std::string_view_literals;

TEST_F(TemporaryFiles, AttachmentAcceptsImagesByTheirLeadingBytes) {
    struct Case {
        const char* name;
        std::string_view bytes;
        std::string_view type;
    };
    // The sv suffix keeps the length of literals with embedded zeros; a plain literal would end at
    // the first one. The box size is a separate literal because the "f" of "ftyp" would otherwise
    // be read as part of the hex escape. In f.heic the size 0x1C is 28: 16 header bytes and three
    // brands, with "heix" at offset 24.
    const Case cases[] = {
        {"a.png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv, UNNotificationAttachment::pngType},
        {"b.jpg", "\xFF\xD8\xFF\xE0\0\x10JFIF"sv, UNNotificationAttachment::jpegType},
        {"c.gif", "GIF89a\x01\0\x01\0"sv, UNNotificationAttachment::gifType},
        {"d.gif", "GIF87a\x01\0\x01\0"sv, UNNotificationAttachment::gifType},
        {"e.heic", "\0\0\0\x18" "ftypheic\0\0\0\0mif1heic"sv, UNNotificationAttachment::heicType},
        // A generic major brand with a HEIC compatible brand.
        {"f.heic", "\0\0\0\x1C" "ftypmif1\0\0\0\0mif1miafheix"sv, UNNotificationAttachment::heicType},
        // The name does not matter: a PNG called .jpg is a PNG.
        {"g.jpg", "\x89PNG\r\n\x1A\n"sv, UNNotificationAttachment::pngType},
    };
    for (const Case& c : cases) {
        // Names the running case in failure messages, since all cases share the same assertions.
        SCOPED_TRACE(c.name);
        const auto url = file(c.name, c.bytes);
        const UNNotificationAttachment attachment(std::string("id-") + c.name, url);
        EXPECT_EQ(attachment.identifier(), std::string("id-") + c.name);
        EXPECT_EQ(attachment.url(), url);
        EXPECT_EQ(attachment.type(), c.type);
    }
}

TEST_F(TemporaryFiles, AttachmentRefusesMissingFilesAndOtherContent) {
    struct Case {
        const char* what;
        Foundation::URL url;
        std::int64_t code;
    };
    // The files are written while this array is being initialized. The first three cases fail
    // before any byte is looked at; the others are readable files whose bytes match no accepted
    // kind. The short PNG has 6 of the 8 signature bytes, and the AVIF box lists only "mif1",
    // "miaf" and "avif".
    const Case cases[] = {
        {"missing file", missing(), UNError::attachmentInvalidURL},
        {"a folder", folder(), UNError::attachmentInvalidURL},
        {"not a file URL", *Foundation::URL::fromString("https://example.com/a.png"), UNError::attachmentInvalidURL},
        {"empty file", file("empty.png", ""), UNError::attachmentUnrecognizedType},
        {"text", file("text.jpg", "<html>not found</html>"), UNError::attachmentUnrecognizedType},
        {"truncated PNG signature", file("short.png", "\x89PNG\r\n"), UNError::attachmentUnrecognizedType},
        {"AVIF (generic brands only)", file("a.avif", "\0\0\0\x1C" "ftypavif\0\0\0\0mif1miafavif"sv),
         UNError::attachmentUnrecognizedType},
        {"WebP", file("a.webp", "RIFF\x10\0\0\0WEBPVP8 "sv), UNError::attachmentUnrecognizedType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            UNNotificationAttachment attachment("id", c.url);
            // Reached only when the constructor did not throw, which is a failure for each of
            // these cases.
            ADD_FAILURE() << "accepted";
        } catch (const Foundation::NSError& error) {
            EXPECT_EQ(error.domain(), UNError::domain);
            EXPECT_EQ(error.code(), c.code);
            EXPECT_FALSE(error.localizedDescription().empty());
        }
    }
}

// Images are accepted up to the platform's limit, whatever their kind.
TEST_F(TemporaryFiles, AttachmentRefusesImagesOverTheSizeLimit) {
    // Pins the constant itself, because the cases below are computed from it and would follow a
    // changed value unnoticed.
    constexpr std::uintmax_t limit = UNNotificationAttachment::maximumImageFileSize;
    EXPECT_EQ(limit, 10'000'000u);
    struct Case {
        const char* name;
        std::string_view bytes;
        std::uintmax_t size;
        bool accepted;
    };
    // The limit is inclusive: 10,000,000 bytes pass and 10,000,001 do not. The last case is 500 *
    // 2^20 = 524,288,000 bytes.
    const Case cases[] = {
        {"limit.jpg", "\xFF\xD8\xFF\xE0"sv, limit, true},
        {"over.jpg", "\xFF\xD8\xFF\xE0"sv, limit + 1, false},
        {"over.png", "\x89PNG\r\n\x1A\n"sv, limit + 1, false},
        {"huge.jpg", "\xFF\xD8\xFF\xE0"sv, std::uintmax_t{500} << 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the first few bytes are real image data, which is enough because the type is
        // decided by the leading bytes.
        const auto url = sized(c.name, c.bytes, c.size);
        try {
            const UNNotificationAttachment attachment("id", url);
            // Both outcomes check the flag, so a wrongly accepted image fails here and a wrongly
            // refused one fails in the handler.
            EXPECT_TRUE(c.accepted);
        } catch (const Foundation::NSError& error) {
            EXPECT_FALSE(c.accepted);
            EXPECT_EQ(error.domain(), UNError::domain);
            EXPECT_EQ(error.code(), UNError::attachmentInvalidFileSize);
            EXPECT_EQ(error.localizedDescription(), "Invalid attachment file size");
        }
    }
}

TEST(UNNotificationAttachmentTest, HEICBoxSizeBoundsTheBrandSearch) {
    // "heic" after the end of a 16-byte ftyp box belongs to the next box.
    EXPECT_EQ(UNNotificationAttachment::imageType("\0\0\0\x10" "ftypmif1\0\0\0\0heic"sv), "");
    // The same 20 bytes with a box size of 0x14 = 20 instead of 16: the brand at offset 16 now
    // ends exactly at the box's end and counts.
    EXPECT_EQ(UNNotificationAttachment::imageType("\0\0\0\x14" "ftypmif1\0\0\0\0heic"sv),
              UNNotificationAttachment::heicType);
    // A box size below the header's own size is malformed.
    EXPECT_EQ(UNNotificationAttachment::imageType("\0\0\0\x04" "ftypheic\0\0\0\0"sv), "");
}

// The base class must deliver the request's own content object, not an equal copy.
TEST(UNNotificationServiceExtensionTest, BaseHandsTheContentBackUnchanged) {
    auto content = filledContent();
    const auto request = std::make_shared<const UNNotificationRequest>("push", *content, nullptr);
    UNNotificationServiceExtension extension;

    // Counted rather than flagged, so that a second delivery would show.
    int calls = 0;
    std::shared_ptr<const UNNotificationContent> delivered;
    extension.didReceive(request, [&](std::shared_ptr<const UNNotificationContent> value) {
        ++calls;
        delivered = std::move(value);
    });
    // Expiry comes after the delivery and must not call the handler again; the count is therefore
    // checked only afterwards.
    extension.serviceExtensionTimeWillExpire();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(delivered, request->content());
}

} // namespace
