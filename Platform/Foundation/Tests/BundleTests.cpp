/*
 * Checks how a Bundle opens a folder, reads its Info.plist, picks localizations, finds resources
 * and looks up localized strings. Tests of fixed content share the sample bundle in the source
 * tree, opened through sample(), which settles the language choice before handing the bundle over.
 * Tests that need damaged, changing or missing files build their own scratch folder and open it
 * with Bundle::fromPath. Tables of cases drive the larger tests, with SCOPED_TRACE naming the row
 * that failed. Parsed string tables outlive a single Bundle object, so tests that write tables do
 * so in a fresh folder.
 */
#include "Platform/Foundation/System/Bundle.hpp"

#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/Foundation/Testing/ScopedPreferredLanguages.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Foundation::Bundle;
using Foundation::PropertyListFormat;
using Foundation::PropertyListSerialization;
using Foundation::PropertyListValue;
using Foundation::URL;
using Foundation::Testing::RecordingLogSink;
using Foundation::Testing::ScopedPreferredLanguages;
using Strings = std::vector<std::string>;

// The macro is a string literal joined to the rest at compile time, so the fixture is found
// whatever directory the tests run from.
const std::string& samplePath() {
    static const std::string path = TESSEL_SOURCE_DIR "/Platform/Foundation/Tests/Fixtures/Sample.bundle";
    return path;
}

// The sample bundle opened while the user prefers the given languages.
std::shared_ptr<Bundle> sample(Strings languages = {"en"}) {
    // The language override ends when this function returns, but a bundle fixes its preferred
    // localizations at first use. Asking for them here, while the override is still in force,
    // makes the returned bundle keep the answer for these languages; without that call the first
    // lookup in the test would use whatever is preferred by then.
    ScopedPreferredLanguages scope(std::move(languages));
    auto bundle = Bundle::fromPath(samplePath());
    (void)bundle->preferredLocalizations();
    return bundle;
}

// A scratch folder, removed with everything in it.
class TemporaryFolder {
public:
    const fs::path& path() const { return directory_.path(); }
    // Parent folders are made on demand, so writing "en.lproj/Localizable.strings" also creates
    // the localization folder. Binary mode keeps the bytes of binary property lists as given, and
    // truncation lets a test replace a file it wrote earlier. The stream closes on return, so the
    // contents are on disk before the next call reads them.
    void write(const std::string& relative, std::string_view contents) const {
        const fs::path file = directory_ / relative;
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }

private:
    Foundation::Testing::TemporaryDirectory directory_{"BundleTests"};
};

// Narrows the recorded log to the bundle's own entries, so that the counts in the tests don't
// depend on what other components write.
std::vector<RecordingLogSink::Record> bundleLogs(const RecordingLogSink& sink) {
    return sink.records("tessel.foundation", "Bundle");
}

// Opening

TEST(Bundle, OpensFoldersOnly) {
    TemporaryFolder folder;
    folder.write("file.txt", "x");
    EXPECT_NE(Bundle::fromPath(folder.path().string()), nullptr);
    EXPECT_EQ(Bundle::fromPath((folder.path() / "file.txt").string()), nullptr);
    EXPECT_EQ(Bundle::fromPath((folder.path() / "missing").string()), nullptr);
    EXPECT_EQ(Bundle::fromPath(""), nullptr);

    EXPECT_NE(Bundle::fromURL(URL::fileURLWithPath(folder.path().string(), true)), nullptr);
    EXPECT_EQ(Bundle::fromURL(URL::fileURLWithPath((folder.path() / "file.txt").string())), nullptr);
    // The path part names a folder that exists, so only the https scheme can be the reason for the
    // null result.
    EXPECT_EQ(Bundle::fromURL(*URL::fromString("https://example.com" + folder.path().string())), nullptr);
}

TEST(Bundle, KeepsANormalAbsolutePath) {
    const fs::path sampleFolder(samplePath());
    const std::string expected = sampleFolder.lexically_normal().string();
    // Builds ".../Sample.bundle/../Sample.bundle/.//", which mixes a step up and back, a dot and
    // doubled trailing slashes. All of it has to collapse to the plain folder path with no slash
    // at the end.
    const std::string roundabout = (sampleFolder / ".." / "Sample.bundle" / "." / "").string() + "/";
    EXPECT_EQ(Bundle::fromPath(roundabout)->bundlePath(), expected);
    // A relative path is resolved against the current directory, so the stored path has to come
    // out absolute and equal to the one above.
    EXPECT_EQ(Bundle::fromPath(fs::relative(sampleFolder).string())->bundlePath(), expected);
    EXPECT_EQ(Bundle::fromPath(expected)->bundleURL(), URL::fileURLWithPath(expected, true));
}

// Info.plist

TEST(Bundle, ReadsTheInfoDictionary) {
    const auto bundle = sample();
    EXPECT_EQ(bundle->bundleIdentifier(), "com.example.tessel.sample");
    EXPECT_EQ(bundle->developmentLocalization(), "en");
    EXPECT_EQ(bundle->object("CFBundleShortVersionString"), PropertyListValue("2.0"));
    // The number is spelled as a 64-bit integer because the comparison is between property list
    // values, where the stored type counts as well as the amount.
    EXPECT_EQ(bundle->object("SampleNumber"), PropertyListValue(std::int64_t{42}));
    EXPECT_EQ(bundle->object("SampleList"), PropertyListValue(PropertyListValue::Array{"one", "two"}));
    EXPECT_EQ(bundle->object("Missing"), std::nullopt);
    // Counts every top-level key of the sample's Info.plist, so adding or removing a key there
    // means changing this number too.
    EXPECT_EQ(bundle->infoDictionary().size(), 6u);
}

TEST(Bundle, ReadsABinaryInfoPlist) {
    TemporaryFolder folder;
    const PropertyListValue info(PropertyListValue::Dictionary{
        {"CFBundleIdentifier", "com.example.binary"}, {"CFBundleDevelopmentRegion", "pt-BR"}, {"Flag", true}});
    // The plist is produced by the serializer rather than kept as a fixture, so the format under
    // test is chosen by the argument here and the bundle has to recognize it from the contents of
    // a file with the usual name.
    const auto bytes = PropertyListSerialization::dataFromPropertyList(info, PropertyListFormat::binary);
    folder.write("Info.plist", bytes.stringView());
    const auto bundle = Bundle::fromPath(folder.path().string());
    EXPECT_EQ(bundle->bundleIdentifier(), "com.example.binary");
    EXPECT_EQ(bundle->developmentLocalization(), "pt-BR");
    EXPECT_EQ(bundle->object("Flag"), PropertyListValue(true));
}

// Separates three outcomes: no file is normal and stays silent, a file that can't be used as a
// dictionary is logged once, and a readable dictionary with a value of the wrong type is kept
// while the typed accessor returns nothing.
TEST(Bundle, UnusableInfoPlistIsLoggedAndEmpty) {
    struct Case {
        const char* name;
        std::optional<std::string> contents; // absent: no Info.plist at all
        bool logged;
    };
    // The damaged contents are given an explicit length because they hold control bytes: 8
    // characters of header, 2 control bytes and 7 letters make 17. The header looks like a binary
    // plist, so the reader starts on that format and then fails.
    const Case cases[] = {
        {"missing", std::nullopt, false},
        {"damaged", std::string("bplist00\x01\x02garbage", 17), true},
        {"not a dictionary", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>", true},
        {"identifier not text", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleIdentifier</key>"
                                "<integer>7</integer></dict></plist>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        if (c.contents) folder.write("Info.plist", *c.contents);
        // Must exist before the bundle is opened, otherwise a record written while the Info.plist
        // is being read would be missed.
        RecordingLogSink logs;
        const auto bundle = Bundle::fromPath(folder.path().string());
        EXPECT_EQ(bundle->bundleIdentifier(), std::nullopt);
        EXPECT_EQ(bundle->developmentLocalization(), std::nullopt);
        // Only the last row has a usable dictionary: it holds one entry, the integer 7, so the
        // dictionary isn't empty even though bundleIdentifier() finds no text. Converting to
        // std::string makes this a comparison of characters and not of pointers.
        EXPECT_EQ(bundle->infoDictionary().empty(), c.name != std::string("identifier not text"));
        // Three accessors have needed the Info.plist by now, so a count of 1 also shows that a bad
        // file isn't read and reported again on each access.
        EXPECT_EQ(bundleLogs(logs).size(), c.logged ? 1u : 0u);
    }
}

// Localizations

TEST(Bundle, LocalizationsAreTheLprojFolders) {
    // The names come without the .lproj suffix and the order is part of the check. Base is listed
    // here even though it is never picked as a language in the preference tests below.
    EXPECT_EQ(sample()->localizations(), (Strings{"Base", "en", "fr", "pt", "pt-BR"}));
    TemporaryFolder empty;
    EXPECT_TRUE(Bundle::fromPath(empty.path().string())->localizations().empty());
}

// One call of the static matcher: the folders on offer, the user's languages with the most wanted
// first, and the localizations to try in order.
struct PreferenceCase {
    Strings localizations;
    Strings preferences;
    Strings expected;
};

// Covers the matching alone, without a bundle, so no development localization is appended and
// {"de"} against the sample folders gives an empty list. Spelling is forgiving: "pt_BR" and
// "PT-br" both find pt-BR. An exact match leads and its relatives follow, so pt-BR gives pt-BR
// then pt, while pt-PT has no folder of its own and gives pt then pt-BR. Script decides for
// Chinese: zh-TW gives only zh-Hant, and plain zh gives only zh-Hans. Each language is worked
// through in turn, so {"de", "fr-CA", "en-GB"} skips German and gives fr, en.
TEST(Bundle, PreferredLocalizationsFollowThePreferences) {
    const Strings sampleFolders{"Base", "en", "fr", "pt", "pt-BR"};
    const Strings chinese{"en", "zh-Hans", "zh-Hant"};
    const PreferenceCase cases[] = {
        {sampleFolders, {"pt-BR"}, {"pt-BR", "pt"}},
        {sampleFolders, {"pt_BR"}, {"pt-BR", "pt"}},
        {sampleFolders, {"PT-br", "en"}, {"pt-BR", "pt", "en"}},
        {sampleFolders, {"pt-PT"}, {"pt", "pt-BR"}},
        {sampleFolders, {"de", "fr-CA", "en-GB"}, {"fr", "en"}},
        {sampleFolders, {"de"}, {}},
        {sampleFolders, {}, {}},
        {sampleFolders, {"Base"}, {}},
        {{"pt-BR", "en"}, {"pt"}, {"pt-BR"}},
        {chinese, {"zh-TW"}, {"zh-Hant"}},
        {chinese, {"zh-Hant-HK"}, {"zh-Hant"}},
        {chinese, {"zh-CN"}, {"zh-Hans"}},
        {chinese, {"zh"}, {"zh-Hans"}},
        {{"es", "es-419"}, {"es-MX"}, {"es", "es-419"}},
        {{"sr-Latn"}, {"sr"}, {}}, // Serbian is written in Cyrillic unless it says otherwise
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.preferences) + " against " + testing::PrintToString(c.localizations));
        EXPECT_EQ(Bundle::preferredLocalizations(c.localizations, c.preferences), c.expected);
    }
}

TEST(Bundle, PreferredLocalizationsEndWithTheDevelopmentOneAndAreFixedAtFirstUse) {
    // The trailing en comes from the sample's development region, not from the user's languages.
    // With {"de"}, which matches no folder, it is all that remains.
    EXPECT_EQ(sample({"pt-BR"})->preferredLocalizations(), (Strings{"pt-BR", "pt", "en"}));
    EXPECT_EQ(sample({"fr-CA"})->preferredLocalizations(), (Strings{"fr", "en"}));
    EXPECT_EQ(sample({"de"})->preferredLocalizations(), (Strings{"en"}));

    const auto bundle = sample({"fr"});
    // Changes the languages after sample() has already made the bundle settle on fr, so a bundle
    // that computed its list afresh on each call would fail the next check.
    ScopedPreferredLanguages later({"pt"});
    EXPECT_EQ(bundle->preferredLocalizations(), (Strings{"fr", "en"}));

    // Without a development localization nothing is added.
    TemporaryFolder folder;
    // The pt override above is still in force here, so en.lproj matches no preference, and with no
    // Info.plist there is no development region to bring it in.
    folder.write("en.lproj/Localizable.strings", "");
    EXPECT_TRUE(Bundle::fromPath(folder.path().string())->preferredLocalizations().empty());
}

// Resources

struct ResourceCase {
    // May itself contain folders, as in "Fonts/Extra", or already carry the extension, as in
    // "Config.json".
    std::string name;
    // An empty string counts the same as an absent value, here and in the next two fields; the
    // third row checks this.
    std::optional<std::string> extension;
    std::optional<std::string> subdirectory;
    std::optional<std::string> localization;
    // Absent when the lookup has to find nothing.
    std::optional<std::string> expected; // relative to the bundle
};

// A lookup searches exactly one folder, so Extra.ttf is found only when Fonts is named. The
// refused rows check each argument in turn for steps up and absolute paths. For instance
// "Fonts/../Config" would resolve to the existing Config.json inside the bundle, so a lookup that
// merely joined the parts and asked the disk would return it and fail the row.
TEST(Bundle, FindsResourcesOnlyWhereItIsTold) {
    const auto bundle = sample();
    const std::string root = bundle->bundlePath();
    const ResourceCase cases[] = {
        {"Config", "json", {}, {}, "Config.json"},
        {"Config.json", {}, {}, {}, "Config.json"},
        {"Config.json", "", "", "", "Config.json"},
        {"Missing", "json", {}, {}, {}},
        {"Greeting", "txt", {}, {}, {}}, // only in en.lproj: the root alone is searched
        {"Greeting", "txt", {}, "en", "en.lproj/Greeting.txt"},
        {"Greeting", "txt", {}, "pt", {}},
        {"Extra", "ttf", {}, {}, {}},
        {"Extra", "ttf", "Fonts", {}, "Fonts/Extra.ttf"},
        {"Fonts/Extra", "ttf", {}, {}, "Fonts/Extra.ttf"},
        {"pt-BR", "lproj", {}, {}, "pt-BR.lproj"},
        // Refused, though each names a file that exists.
        {"../Sample.bundle/Config", "json", {}, {}, {}},
        {"Fonts/../Config", "json", {}, {}, {}},
        {"Sample.bundle/Config", "json", "..", {}, {}},
        {"Config", "json", "Fonts/..", {}, {}},
        {"Greeting", "txt", {}, "../Sample.bundle/en", {}},
        {"Config", "json/../Config.json", {}, {}, {}},
        {root + "/Config", "json", {}, {}, {}},
        {"Config", "json", "/", {}, {}},
        {"", "json", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " . " + c.extension.value_or("-") + " in " + c.subdirectory.value_or("-") + " / " +
                     c.localization.value_or("-"));
        const auto found = bundle->url(c.name, c.extension, c.subdirectory, c.localization);
        if (!c.expected) {
            EXPECT_EQ(found, std::nullopt);
            continue;
        }
        const std::string path = root + "/" + *c.expected;
        // ASSERT leaves the test when nothing was found, so the dereference below can't touch an
        // empty optional.
        ASSERT_TRUE(found.has_value());
        // Asking the disk is needed because one expected result, pt-BR.lproj, is a folder, and a
        // folder's URL ends with a slash while a file's doesn't.
        EXPECT_EQ(*found, URL::fileURLWithPath(path, fs::is_directory(path)));
        // The short forms take only a name and an extension, so they can be compared just for rows
        // that leave the other two arguments out.
        if (!c.subdirectory && !c.localization) {
            EXPECT_EQ(bundle->url(c.name, c.extension), found);
            EXPECT_EQ(bundle->path(c.name, c.extension), path);
        }
    }
    // Spells out the trailing slash as text, since the comparison in the loop builds its expected
    // URL with the same helper and only implies it.
    EXPECT_TRUE(bundle->url("pt-BR", "lproj")->absoluteString().ends_with("/pt-BR.lproj/"));
}

TEST(Bundle, ListsResourcesByExtension) {
    const auto bundle = sample();
    // Compares by file name in the order returned, so the expected lists pin the sorting as well
    // as the contents.
    auto names = [](const std::vector<URL>& urls) {
        Strings result;
        for (const auto& url : urls) result.push_back(url.lastPathComponent());
        return result;
    };
    // Extra.ttf is missing from this list although it has the extension: listing doesn't descend
    // into subfolders.
    EXPECT_EQ(names(bundle->urls("ttf", std::nullopt)), (Strings{"A.ttf", "B.ttf"}));
    EXPECT_EQ(names(bundle->urls("ttf", "Fonts")), (Strings{"Extra.ttf"}));
    EXPECT_EQ(names(bundle->urls("strings", "pt.lproj")), (Strings{"Localizable.strings"}));
    EXPECT_EQ(names(bundle->urls(std::nullopt, "Fonts")), (Strings{"Extra.ttf"}));
    EXPECT_TRUE(bundle->urls("ttf", "Missing").empty());
    // The path leads back to the bundle itself, which does hold .ttf files, so the empty list
    // comes from refusing the step up and not from a lack of matches.
    EXPECT_TRUE(bundle->urls("ttf", "../Sample.bundle").empty());
    EXPECT_TRUE(bundle->urls("ttf", "/").empty());
    EXPECT_EQ(bundle->urls("ttf", std::nullopt).front(), URL::fileURLWithPath(bundle->bundlePath() + "/A.ttf"));
}

// Localized strings

struct StringCase {
    std::string key;
    // What the caller gets when the key isn't found. If it is empty, the key itself is returned
    // instead.
    std::string value;
    // An absent or empty name both mean the table called Localizable.
    std::optional<std::string> table;
    std::string expected;
};

// An entry whose text is empty still counts as found: "empty" gives "" and not the fallback. A
// table is searched alone, so "common.retry" asked of Errors comes back as the key even though
// Localizable has it. Names that step up or are absolute are treated like a table that doesn't
// exist, which is why "Refused" is the value passed in and also the result.
TEST(Bundle, LocalizedStringsComeFromTheTable) {
    const auto bundle = sample({"en"});
    const StringCase cases[] = {
        {"common.retry", "", {}, "Try again"},
        {"greeting", "", {}, "Hello, %@!"},
        {"escapes", "", {}, "Tab\tQuote\" Backslash\\ Newline\nEnd"},
        {"unicode", "", {}, "Caf\u00E9 \U0001F600 and \u00FC"},
        {"multi\nline key", "", {}, "single-quoted\nvalue"},
        {"plain_key", "", {}, "plain.value/with:colons-and_dashes$"},
        {"key only", "", {}, "key only"},
        {"duplicate", "", {}, "second"},
        {"empty", "fallback", {}, ""},
        {"common.retry", "", "", "Try again"},
        {"common.retry", "", "Localizable", "Try again"},
        {"missing", "", {}, "missing"},
        {"missing", "Fallback", {}, "Fallback"},
        {"error.generic", "", "Errors", "Something went wrong"},
        {"common.retry", "", "Errors", "common.retry"},
        {"anything", "Value", "NoSuchTable", "Value"},
        {"anything", "", "NoSuchTable", "anything"},
        {"where", "", "Shared", "Root"},       // the root's table comes before the localized ones
        {"title", "", "Main", "Base title"},  // Base.lproj after the preferred localizations
        {"common.retry", "Refused", "../en.lproj/Localizable", "Refused"},
        {"common.retry", "Refused", "/etc/Localizable", "Refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " in " + c.table.value_or("(none)"));
        EXPECT_EQ(bundle->localizedString(c.key, c.value, c.table), c.expected);
    }
}

TEST(Bundle, LocalizedStringsFollowThePreferredLocalizations) {
    // pt-BR's table is UTF-16 with a byte order mark.
    const auto brazilian = sample({"pt-BR"});
    // The localizations tried are pt-BR, pt and en, and the first with a Localizable table serves
    // the request.
    EXPECT_EQ(brazilian->localizedString("common.retry"), "Tentar novamente");
    EXPECT_EQ(brazilian->localizedString("unicode"), "P\u00E3o de queijo \U0001F9C0");
    // One file serves a table: keys are not merged from the next localization.
    EXPECT_EQ(brazilian->localizedString("only.pt"), "only.pt");
    // The English table does have this key, as the previous test shows, and en is on this bundle's
    // list, yet the miss still returns the key itself.
    EXPECT_EQ(brazilian->localizedString("escapes"), "escapes");

    // With pt-PT the order turns to pt before pt-BR, so the key that was missing above is found.
    EXPECT_EQ(sample({"pt-PT"})->localizedString("only.pt"), "S\u00F3 em portugu\u00EAs europeu");
    // fr.lproj holds only a .stringsdict, so the next preferred localization serves the table.
    EXPECT_EQ(sample({"fr"})->localizedString("common.retry"), "Try again");
    EXPECT_EQ(sample({"de"})->localizedString("common.retry"), "Try again");
}

// Opening a localization folder directly lets a caller force one language. The strings file then
// lies at the root of the bundle, and root tables are searched first, so lookups work although
// both localization lists are empty.
TEST(Bundle, AnLprojFolderIsABundleOfItsOwn) {
    const auto folder = Bundle::fromPath(samplePath() + "/pt-BR.lproj");
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->localizations().empty());
    EXPECT_TRUE(folder->preferredLocalizations().empty());
    EXPECT_EQ(folder->localizedString("greeting", "__FALLBACK__", std::nullopt), "Ol\u00E1, %@!");
    EXPECT_EQ(folder->localizedString("missing", "__FALLBACK__", std::nullopt), "__FALLBACK__");
    EXPECT_EQ(folder->path("Localizable", "strings"), samplePath() + "/pt-BR.lproj/Localizable.strings");
}

TEST(Bundle, MalformedTableIsLoggedOnceAndReadsAsEmpty) {
    TemporaryFolder folder;
    folder.write("Broken.strings", "\"fine\" = \"Fine\";\n\"cut\" = \"No end\"\n\"after\" = \"Never\";\n");
    RecordingLogSink logs;
    // Each round opens a new bundle object, so a single record at the end shows that the failed
    // parse is remembered per file and not per object.
    for (int round = 0; round < 2; ++round) {
        const auto bundle = Bundle::fromPath(folder.path().string());
        // This entry comes before the mistake and is well formed, yet it returns its key: one
        // error discards the whole table.
        EXPECT_EQ(bundle->localizedString("fine", "", "Broken"), "fine");
        EXPECT_EQ(bundle->localizedString("after", "Fallback", "Broken"), "Fallback");
    }
    const auto records = bundleLogs(logs);
    // ASSERT, because the checks below index the first record.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].type, Foundation::OSLogType::error);
    EXPECT_NE(records[0].message.find("Broken.strings"), std::string::npos) << records[0].message;
    EXPECT_NE(records[0].message.find("line 3"), std::string::npos) << records[0].message;
}

// Two memories are told apart here. The parsed contents of a file are shared by bundle objects,
// while the decision about which file serves a table, including that none does, belongs to one
// object.
TEST(Bundle, TablesAreParsedOncePerFileAndResolvedOncePerBundle) {
    TemporaryFolder folder;
    folder.write("Localizable.strings", "\"k\" = \"first\";");
    const auto first = Bundle::fromPath(folder.path().string());
    EXPECT_EQ(first->localizedString("k"), "first");
    // Asked before the file exists, so this object records the table as absent; that is what makes
    // the later check on it return the key again.
    EXPECT_EQ(first->localizedString("x", "", "Late"), "x");

    folder.write("Localizable.strings", "\"k\" = \"second\";");
    folder.write("Late.strings", "\"x\" = \"now here\";");
    EXPECT_EQ(first->localizedString("k"), "first");
    EXPECT_EQ(first->localizedString("x", "", "Late"), "x");
    // A new bundle object finds the new table, but the file it already read stays as parsed.
    const auto second = Bundle::fromPath(folder.path().string());
    EXPECT_EQ(second->localizedString("k"), "first");
    EXPECT_EQ(second->localizedString("x", "", "Late"), "now here");
}

TEST(Bundle, ConcurrentLookupsAgree) {
    TemporaryFolder folder;
    std::string table;
    for (int i = 0; i < 200; ++i) table += "\"key" + std::to_string(i) + "\" = \"value" + std::to_string(i) + "\";\n";
    folder.write("en.lproj/Localizable.strings", table);
    folder.write("en.lproj/Other.strings", "\"key0\" = \"other\";");
    // Makes en the development localization, so the table is found and the preferred list isn't
    // empty whatever languages the machine running the test prefers.
    folder.write("Info.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleDevelopmentRegion</key>"
                               "<string>en</string></dict></plist>");
    // Nothing is looked up before the threads start, so their first calls compete to resolve and
    // parse the tables.
    const auto bundle = Bundle::fromPath(folder.path().string());

    // The threads only count mistakes, and the single check comes after they are joined.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 400; ++i) {
                // 7 shares no factor with 200, so 400 steps take each thread through all the keys
                // twice, and t shifts the starting point: thread 0 begins 0, 7, 14 and thread 1
                // begins 1, 8, 15.
                const int n = (i * 7 + t) % 200;
                if (bundle->localizedString("key" + std::to_string(n)) != "value" + std::to_string(n)) ++wrong;
                if (bundle->localizedString("key0", "", "Other") != "other") ++wrong;
                // Rotates through three tables that don't exist, so that misses are recorded and
                // read concurrently as well.
                if (bundle->localizedString("none", "v", "Table" + std::to_string(i % 3)) != "v") ++wrong;
                if (bundle->preferredLocalizations().empty()) ++wrong;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
