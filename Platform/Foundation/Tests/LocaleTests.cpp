/*
 * Checks how a locale keeps its identifier, what it derives from it through ICU, and how the
 * process-wide current locale and language list are replaced for a scope. Most tests are tables in
 * which a locale is built from text and its answers are compared. Unreadable or unknown
 * identifiers run through many of them, since they must give defined answers and not borrow from
 * the environment. The tests that change process-wide state do so through scope objects, which put
 * the earlier state back when they are destroyed.
 */
#include "Platform/Foundation/Text/Locale.hpp"
#include "Platform/Foundation/Testing/ScopedCurrentLocale.hpp"
#include "Platform/Foundation/Testing/ScopedPreferredLanguages.hpp"

#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Foundation::Locale;

// Together with some(), gives table cells one type, so absent and present texts can share a
// column.
std::optional<std::string> none() { return std::nullopt; }
std::optional<std::string> some(const char* text) { return std::string(text); }

// Sets ICU's process default locale for a scope: ICU falls back to it for languages it has no
// data for, which is how answers would come to depend on the environment.
class ScopedICUDefault {
public:
    // The name is copied before the default changes, because ICU owns the text behind the returned
    // pointer.
    explicit ScopedICUDefault(const char* name) : previous_(uloc_getDefault()) {
        // ICU functions do nothing when handed a failure status, so it has to start out as
        // success.
        UErrorCode status = U_ZERO_ERROR;
        uloc_setDefault(name, &status);
    }
    // Restores the saved name, so nested scopes must end in reverse order, as local objects do.
    ~ScopedICUDefault() {
        UErrorCode status = U_ZERO_ERROR;
        uloc_setDefault(previous_.c_str(), &status);
    }

private:
    std::string previous_;
};

TEST(LocaleTests, KeepsTheIdentifierAndReadsItsCodes) {
    struct Case {
        std::string identifier;
        std::optional<std::string> language, script, region;
    };
    // Hyphen and underscore separate equally well, and regions may be digits, as in 419. Codes are
    // normalized while the identifier is not: EN keeps its spelling but has the language en.
    // Extensions and keywords, such as -u-nu-latn or @currency=EUR, are not mistaken for a script
    // or region. The NUL case passes its length, 5, so that the part after the NUL belongs to the
    // identifier.
    const std::vector<Case> cases = {
        {"pt-BR", some("pt"), none(), some("BR")},
        {"pt_BR", some("pt"), none(), some("BR")},
        {"es_419", some("es"), none(), some("419")},
        {"zh-Hans", some("zh"), some("Hans"), none()},
        {"zh-Hant", some("zh"), some("Hant"), none()},
        {"zh-Hant_TW", some("zh"), some("Hant"), some("TW")},
        {"zh-Hant-TW", some("zh"), some("Hant"), some("TW")},
        {"en_US_POSIX", some("en"), none(), some("US")},
        {"bn_IN", some("bn"), none(), some("IN")},
        {"fr-CA", some("fr"), none(), some("CA")},
        {"en", some("en"), none(), none()},
        {"EN", some("en"), none(), none()},
        {"ar-u-nu-latn", some("ar"), none(), none()},
        {"de_AT@currency=EUR", some("de"), none(), some("AT")},
        {"_US", none(), none(), some("US")},
        {"Base", some("base"), none(), none()},
        {"", none(), none(), none()},
        // Text ICU cannot read is kept, and is a locale without codes.
        {"en US", none(), none(), none()},
        {"pt\xC3\xA9", none(), none(), none()},
        {std::string("en\0US", 5), none(), none(), none()},
        {std::string(400, 'a'), none(), none(), none()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        const Locale locale(c.identifier);
        // Compared for unreadable text as well, which must be kept unchanged.
        EXPECT_EQ(locale.identifier(), c.identifier);
        EXPECT_EQ(locale.languageCode(), c.language);
        EXPECT_EQ(locale.scriptCode(), c.script);
        EXPECT_EQ(locale.regionCode(), c.region);
    }
}

TEST(LocaleTests, EqualityAndHashFollowTheIdentifier) {
    // Equal locales must hash equally, or lookups in hashed containers would miss them.
    const std::hash<Locale> hash;
    EXPECT_EQ(Locale("pt_BR"), Locale("pt_BR"));
    EXPECT_EQ(hash(Locale("pt_BR")), hash(Locale("pt_BR")));
    // The same codes under another spelling are another identifier.
    EXPECT_NE(Locale("pt_BR"), Locale("pt-BR"));
    EXPECT_EQ(Locale(), Locale(""));
    EXPECT_EQ(Locale().identifier(), "");

    const Locale original("fa_IR");
    const Locale copy = original;
    EXPECT_EQ(copy, original);
    // The original was not asked for its numbering system before, so the copy has to obtain it by
    // itself.
    EXPECT_EQ(copy.numberingSystem(), "arabext");
}

TEST(LocaleTests, NumberingSystemAndDigitsComeFromICU) {
    struct Case {
        const char* identifier;
        const char* system;
        const char* one;
        const char* nine;
    };
    // The region can change the language's digits: ar gives arab, but ar_MA gives latn. An
    // explicit numbers setting wins over both, in keyword or extension form. Roman numerals keep
    // their system name while digit() falls back to 0-9. Unknown, empty and unreadable identifiers
    // use latn. The digits are spelled as UTF-8 bytes, so D9 A1 is U+0661.
    const Case cases[] = {
        {"en", "latn", "1", "9"},
        {"en_US_POSIX", "latn", "1", "9"},
        {"fr", "latn", "1", "9"},
        {"ar", "arab", "\xD9\xA1", "\xD9\xA9"},             // ١ ٩
        {"ar_EG", "arab", "\xD9\xA1", "\xD9\xA9"},
        {"ar_MA", "latn", "1", "9"},                          // Maghreb Arabic writes 0-9
        {"ar@numbers=latn", "latn", "1", "9"},
        {"ar-u-nu-latn", "latn", "1", "9"},
        {"fa_IR", "arabext", "\xDB\xB1", "\xDB\xB9"},        // ۱ ۹
        {"bn_IN", "beng", "\xE0\xA7\xA7", "\xE0\xA7\xAF"},   // ১ ৯
        {"bn_BD", "beng", "\xE0\xA7\xA7", "\xE0\xA7\xAF"},
        {"mr", "deva", "\xE0\xA5\xA7", "\xE0\xA5\xAF"},      // १ ९
        {"hi_IN", "latn", "1", "9"},
        {"en@numbers=roman", "roman", "1", "9"},              // algorithmic: no ten digits
        {"xx", "latn", "1", "9"},
        {"Base", "latn", "1", "9"},
        {"", "latn", "1", "9"},
        {"not a locale", "latn", "1", "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        const Locale locale(c.identifier);
        EXPECT_EQ(locale.numberingSystem(), c.system);
        EXPECT_EQ(locale.digit(1), c.one);
        EXPECT_EQ(locale.digit(9), c.nine);
        // The expected answer follows from the row's digit one: true for roman, false for arab.
        EXPECT_EQ(locale.usesASCIIDigits(), std::string(c.one) == "1");
    }
}

TEST(LocaleTests, SymbolsLoadOnceAcrossThreads) {
    const Locale shared("bn_BD");   // its symbols are first read by the threads below
    std::vector<std::thread> threads;
    // Each thread counts in its own element, and the totals are read after the joins, so the
    // counters need no lock.
    std::vector<int> agreements(4, 0);
    for (std::size_t t = 0; t < agreements.size(); ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                // Odd rounds use ar and even rounds fa_IR, so new locales load symbols while the
                // shared one is being read.
                const Locale fresh(i % 2 ? "ar" : "fa_IR");
                // E0 A7 AA is the Bengali digit four. A round counts only if both the shared and
                // the fresh locale answer correctly.
                const bool same = shared.digit(4) == "\xE0\xA7\xAA" &&
                                  fresh.numberingSystem() == (i % 2 ? "arab" : "arabext");
                agreements[t] += same ? 1 : 0;
            }
        });
    for (auto& thread : threads) thread.join();
    for (int agreed : agreements) EXPECT_EQ(agreed, 50);
}

TEST(LocaleTests, UnknownLanguagesDoNotTakeTheProcessDefaultLocale) {
    (void)Locale::current();   // the environment's locale is read before the default changes
    // With this default, ICU's own fallback would answer for xx with Arabic data, so arab in place
    // of latn would reveal it.
    const ScopedICUDefault arabic("ar_EG");
    EXPECT_EQ(Locale("xx").numberingSystem(), "latn");
    EXPECT_EQ(Locale("xx").minusSign(), "-");
    // No name at all is expected, not an Arabic one.
    EXPECT_EQ(Locale("xx").localizedStringForRegionCode("GB"), std::nullopt);
    EXPECT_EQ(Locale("Base").localizedStringForIdentifier("de"), std::nullopt);
    EXPECT_EQ(Locale::characterDirection("xx"), Locale::LanguageDirection::unknown);
    // Known languages keep their own data.
    EXPECT_EQ(Locale("en").localizedStringForRegionCode("GB"), "United Kingdom");
    EXPECT_EQ(Locale::characterDirection("en"), Locale::LanguageDirection::leftToRight);
}

TEST(LocaleTests, NamesLocalesInItsOwnLanguage) {
    struct Case {
        const char* locale;
        const char* identifier;
        std::optional<std::string> name;
    };
    // The name is written in the locale's language, not in the language being named: fr calls
    // en-GB anglais. The Chinese name also uses that language's full-width brackets and comma. An
    // empty, unknown or unreadable identifier on either side gives no name.
    const Case cases[] = {
        {"de", "de_CH", some("Deutsch (Schweiz)")},
        {"en", "en_GB", some("English (United Kingdom)")},
        {"pt_BR", "pt_BR", some("portugu\xC3\xAAs (Brasil)")},
        {"es_419", "es_419", some("espa\xC3\xB1ol (Latinoam\xC3\xA9rica)")},
        {"zh-Hant", "zh-Hant_TW", some("\xE4\xB8\xAD\xE6\x96\x87\xEF\xBC\x88\xE7\xB9\x81\xE9\xAB\x94\xEF\xBC\x8C"
                                       "\xE5\x8F\xB0\xE7\x81\xA3\xEF\xBC\x89")},   // 中文（繁體，台灣）
        {"fr", "en-GB", some("anglais (Royaume-Uni)")},
        {"en", "", none()},
        {"en", "xx", none()},      // ICU would only echo the code
        {"en", "Base", none()},
        {"xx", "de", none()},      // no names in a language ICU does not know
        {"", "de", none()},
        {"en", "de\xFF", none()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " / " + c.identifier);
        EXPECT_EQ(Locale(c.locale).localizedStringForIdentifier(c.identifier), c.name);
    }
}

TEST(LocaleTests, NamesRegionsInItsOwnLanguage) {
    struct Case {
        const char* locale;
        const char* region;
        std::optional<std::string> name;
    };
    // Two letters in either case or three digits are accepted, so gb and 419 have names. G, GBR,
    // 12 and GB_x do not have that shape and give none, as does a valid region asked of an unknown
    // language.
    const Case cases[] = {
        {"en", "GB", some("United Kingdom")},
        {"en", "gb", some("United Kingdom")},
        {"en", "419", some("Latin America")},
        {"en_US_POSIX", "DE", some("Germany")},
        {"es_US", "US", some("Estados Unidos")},
        {"da", "DK", some("Danmark")},
        {"de", "AT", some("\xC3\x96sterreich")},
        {"en", "G", none()},
        {"en", "", none()},
        {"en", "GBR", none()},
        {"en", "GB_x", none()},
        {"en", "12", none()},
        {"xx", "GB", none()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " / " + c.region);
        EXPECT_EQ(Locale(c.locale).localizedStringForRegionCode(c.region), c.name);
    }
}

TEST(LocaleTests, CharacterDirectionOfLanguages) {
    using Direction = Locale::LanguageDirection;
    struct Case {
        const char* language;
        Direction direction;
    };
    // Unknown is an answer of its own, so callers can tell a language without data from one
    // written left to right. Malformed codes, such as one with a space, fall under it too.
    const Case cases[] = {
        {"ar", Direction::rightToLeft}, {"fa", Direction::rightToLeft}, {"he", Direction::rightToLeft},
        {"ur", Direction::rightToLeft}, {"en", Direction::leftToRight}, {"zh", Direction::leftToRight},
        {"bn", Direction::leftToRight}, {"hi", Direction::leftToRight}, {"ha", Direction::leftToRight},
        {"xx", Direction::unknown},     {"", Direction::unknown},       {"a r", Direction::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(Locale::characterDirection(c.language), c.direction);
    }
}

TEST(LocaleTests, ISORegionCodesAreICUsAlpha2List) {
    const auto& codes = Locale::isoRegionCodes();
    // A lower bound and not an exact count, because the list comes from ICU's data and may change
    // with it.
    EXPECT_GT(codes.size(), 240u);
    EXPECT_EQ(&codes, &Locale::isoRegionCodes());   // built once
    // A set drops duplicates, so equal sizes mean that no code is listed twice.
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size());
    for (const auto& code : codes) {
        SCOPED_TRACE(code);
        ASSERT_EQ(code.size(), 2u);
        // Checks for plain ASCII capitals, independent of the C locale.
        EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
    }
    for (const char* expected : {"US", "GB", "DE", "IN", "BR", "TW", "SX", "BQ"})
        EXPECT_NE(std::find(codes.begin(), codes.end(), expected), codes.end()) << expected;
    // Withdrawn codes are not in the current list.
    EXPECT_EQ(std::find(codes.begin(), codes.end(), "AN"), codes.end());
}

TEST(LocaleTests, CurrentLocaleCanBeReplacedForAScope) {
    // Kept as a copy, to compare with after both scopes have ended.
    const Locale environment = Locale::current();
    {
        // The scope object needs a name: an unnamed temporary would be destroyed at once and the
        // replacement would end with it.
        const Foundation::Testing::ScopedCurrentLocale swiss(Locale("de_CH"));
        EXPECT_EQ(Locale::current(), Locale("de_CH"));
        {
            const Foundation::Testing::ScopedCurrentLocale arabic(Locale("ar"));
            EXPECT_EQ(Locale::current(), Locale("ar"));
        }
        // Ending the inner scope must bring back de_CH, the value it replaced, not the
        // environment's locale.
        EXPECT_EQ(Locale::current(), Locale("de_CH"));
    }
    EXPECT_EQ(Locale::current(), environment);
}

TEST(LocaleTests, PreferredLanguagesCanBeReplacedForAScope) {
    // Copied by value, so the later comparison does not look at a list that was replaced in
    // between.
    const auto environment = Locale::preferredLanguages();
    EXPECT_FALSE(environment.empty());
    {
        const Foundation::Testing::ScopedPreferredLanguages list(std::vector<std::string>{"pt-BR", "de"});
        EXPECT_EQ(Locale::preferredLanguages(), (std::vector<std::string>{"pt-BR", "de"}));
        {
            // An empty list is a list, not the environment's.
            const Foundation::Testing::ScopedPreferredLanguages empty(std::vector<std::string>{});
            EXPECT_TRUE(Locale::preferredLanguages().empty());
        }
        EXPECT_EQ(Locale::preferredLanguages(), (std::vector<std::string>{"pt-BR", "de"}));
    }
    EXPECT_EQ(Locale::preferredLanguages(), environment);
}

} // namespace
