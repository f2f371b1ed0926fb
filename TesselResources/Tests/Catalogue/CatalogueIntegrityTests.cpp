/*
 * Checks the generated catalogues against the English strings file of the source tree and the
 * pictures in the bundle. The string tests walk the catalogue block by block and compare each
 * entry with values worked out here: nameOf derives the C++ name from the key, and
 * placeholderShape derives the argument shape from the English text. Another test calls the
 * accessors and compares their output with the same table.
 */
#include "CatalogueCases.hpp"

#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Platform/Foundation/Text/Format.hpp"
#include "Platform/Foundation/System/StringsFile.hpp"
#include "TesselResources/Main/Detail/ResourceNamespace.hpp"
#include "TesselResources/Tests/Support/Session.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace TesselResources::Tests {
namespace {

using Core::BuildType;

// Parsed directly from the source tree, not through the bundle lookup, so the expected texts do
// not depend on the code under test. The static is parsed once and shared by the tests.
const Foundation::StringsTable& englishTable() {
    static const Foundation::StringsTable table = [] {
        std::ifstream file(TESSEL_RESOURCES_SOURCE_DIR "/Resources/en.lproj/Localizable.strings", std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return Foundation::StringsFile::parse(bytes.str());
    }();
    return table;
}

// The catalogue's naming rule, written again from its description.
std::string nameOf(std::string_view key) {
    std::string name;
    // Set by a separator and cleared by the next kept character: "common.cancel" becomes
    // "commonCancel". Separators in a row act as one, and a character that is not a lowercase
    // letter is kept as it is.
    bool upper = false;
    for (char c : key) {
        if (c == '.' || c == '{' || c == '}' || c == ' ') {
            upper = true;
            continue;
        }
        name += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        upper = false;
    }
    return name;
}

// The argument kinds a text's directives expect, in argument order ('S' text, 'I' integer); empty
// with a note when two directives want different kinds for one argument or an argument is skipped.
std::string placeholderShape(std::string_view text, std::string& fault) {
    std::map<int, char> kinds;
    int running = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        std::size_t j = i + 1;
        if (j < text.size() && text[j] == '%') {
            // "%%" is a literal sign and takes no argument. Skipping its second half keeps "%%@"
            // from being read as a text directive.
            i = j;
            continue;
        }
        int position = -1;
        std::size_t digits = j;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
        if (digits > j && digits < text.size() && text[digits] == '$') {
            // Positions count from one in the text and from zero here.
            position = std::stoi(std::string(text.substr(j, digits - j))) - 1;
            j = digits + 1;
        }
        while (j < text.size() && text[j] == 'l') ++j;
        if (j >= text.size()) break;
        char kind = 0;
        if (text[j] == '@') kind = 'S';
        else if (text[j] == 'd' || text[j] == 'i' || text[j] == 'u') kind = 'I';
        if (!kind) continue;
        // Only directives without a position advance the running index: "%@ %ld" takes arguments 0
        // and 1.
        const int argument = position >= 0 ? position : running++;
        // emplace keeps the first kind seen. An argument used twice with the same kind is fine and
        // counts once.
        if (const auto [at, fresh] = kinds.emplace(argument, kind); !fresh && at->second != kind) fault = "mixed kinds";
        i = j;
    }
    std::string shape;
    for (const auto& [argument, kind] : kinds) {
        // The keys come in ascending order, so each must equal the number of kinds written so far.
        // A text with only "%2$@" meets 1 where 0 is due and reports "argument 1 unused".
        if (argument != static_cast<int>(shape.size())) fault = "argument " + std::to_string(shape.size() + 1) + " unused";
        shape += kind;
    }
    return shape;
}

std::vector<Foundation::FormatArgument> sampleArguments(std::string_view shape) {
    if (shape == "S") return {"first"};
    if (shape == "SS") return {"first", "second"};
    if (shape == "SSS") return {"first", "second", "third"};
    if (shape == "I") return {42};
    if (shape == "IS") return {42, "first"};
    // The shape "-" ends here, with no arguments.
    return {};
}

TEST(CatalogueIntegrity, TotalsAndShapes) {
    std::size_t total = 0;
    std::map<std::string, std::size_t> shapes;
    for (const auto& block : stringCatalogueBlocks()) {
        total += block.size();
        for (const auto& entry : block) ++shapes[std::string(entry.shape)];
    }
    EXPECT_EQ(total, 856u);
    // The six shape counts add up to the total, 712 + 87 + 29 + 24 + 3 + 1 = 856, which leaves no
    // room for another shape.
    EXPECT_EQ(shapes["-"], 712u);
    EXPECT_EQ(shapes["S"], 87u);
    EXPECT_EQ(shapes["SS"], 29u);
    EXPECT_EQ(shapes["I"], 24u);
    EXPECT_EQ(shapes["SSS"], 3u);
    EXPECT_EQ(shapes["IS"], 1u);
    // The next test finds an English text for each key and no duplicates, so equal counts mean
    // that the table has no extra keys.
    EXPECT_EQ(englishTable().count(), total) << "the English table holds keys outside the catalogue";
    EXPECT_EQ(imageCatalogue().size(), 77u);
}

TEST(CatalogueIntegrity, EveryKeyHasItsNameRecordAndEnglishText) {
    std::set<std::string_view> keys, names;
    int lastBlock = 0;
    for (const auto& block : stringCatalogueBlocks()) {
        for (const auto& entry : block) {
            SCOPED_TRACE(std::string(entry.key));
            // Block numbers may repeat but not go back, since the entries are expected in
            // catalogue order.
            EXPECT_GE(entry.block, lastBlock);
            lastBlock = entry.block;
            EXPECT_TRUE(keys.insert(entry.key).second) << "duplicate key";
            // Distinct keys can share a name: "a.b" and "a b" would both become "aB".
            EXPECT_TRUE(names.insert(entry.name).second) << "duplicate name";
            EXPECT_EQ(entry.name, nameOf(entry.key));
            // A missing text can fall back to the key, which formattedText then formats, so a
            // percent sign in a key would be taken for a directive.
            EXPECT_EQ(entry.key.find('%'), std::string_view::npos);

            const auto& record = entry.record();
            EXPECT_EQ(record.key(), entry.key);
            EXPECT_EQ(record.tableName(), "Localizable");
            EXPECT_EQ(record.bundle(), R::detail::hostingBundle());
            EXPECT_EQ(record.locales(), (std::vector<std::string>{"en"}));
            EXPECT_EQ(record.comment(), std::nullopt);
            // A second request has to give the same object, not an equal copy.
            EXPECT_EQ(&entry.record(), &record);

            const auto english = englishTable().value(entry.key);
            ASSERT_TRUE(english) << "no English text";
            EXPECT_FALSE(english->empty());
            std::string fault;
            const std::string expectedShape = entry.shape == "-" ? "" : std::string(entry.shape);
            EXPECT_EQ(placeholderShape(*english, fault), expectedShape) << "placeholders of \"" << *english << "\"";
            // Checked beside the shape, because mixed kinds keep the first kind and could still
            // spell the expected shape.
            EXPECT_EQ(fault, "") << "placeholders of \"" << *english << "\"";
        }
    }
}

TEST(CatalogueIntegrity, EveryAccessorReturnsItsEnglishTextFormatted) {
    sessionStore().setRegion(Core::Region::us);
    BuildType(BuildType::release).test([] {
        for (const auto& block : stringCatalogueBlocks()) {
            for (const auto& entry : block) {
                SCOPED_TRACE(std::string(entry.key));
                const auto english = englishTable().value(entry.key);
                // Inside the lambda a failed ASSERT returns from the lambda, which ends the walk
                // through the remaining keys.
                ASSERT_TRUE(english);
                const auto arguments = sampleArguments(entry.shape);
                // Keys without arguments are never formatted, so a "%%" in their text stays
                // doubled. The others are formatted with the application locale, which the
                // accessor uses when no languages are given.
                const std::string expected =
                    entry.shape == "-" ? std::string(*english)
                                       : Foundation::format(*english, R::detail::applicationLocale(), arguments);
                EXPECT_EQ(entry.call(std::nullopt), expected);
                // English is the development localization: an explicit "en" gives the same.
                EXPECT_EQ(entry.call(PreferredLanguages{{"en"}}), expected);
            }
        }
    });
}

TEST(CatalogueIntegrity, EveryImageIsInTheBundle) {
    std::set<std::string_view> assets;
    for (const auto& entry : imageCatalogue()) {
        SCOPED_TRACE(std::string(entry.path));
        // Fails when two catalogue entries name the same asset.
        EXPECT_TRUE(assets.insert(entry.asset).second);
        const auto& record = entry.record();
        EXPECT_EQ(record.name(), entry.asset);
        EXPECT_EQ(record.bundle(), R::detail::hostingBundle());
        const auto picture = entry.call();
        ASSERT_NE(picture, nullptr);
        EXPECT_GT(picture->size().width, 0);
    }
}

} // namespace
} // namespace TesselResources::Tests
