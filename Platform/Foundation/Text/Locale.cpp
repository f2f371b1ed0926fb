/*
 * Wraps ICU's locale data behind a shared, read-only state. An identifier is first turned into an
 * ICU name, from which the language, script and region codes are read at once, while digits and
 * minus sign wait until something asks for them and then come from a process-wide cache. Display
 * names and text direction are asked of ICU on each call, and answers that ICU took from the
 * process's default locale are rejected. The current locale and preferred languages come from a
 * mutex-guarded override if one is set, otherwise from the environment as it was first read.
 */
#include "Platform/Foundation/Text/Locale.hpp"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numsys.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace Foundation {

// The codes are filled in by makeState and then handed out as const. Only the number symbols
// change later, once, which is why they alone are mutable.
struct Locale::State {
    std::string identifier;
    std::string icuName;
    std::optional<std::string> languageCode;
    std::optional<std::string> scriptCode;
    std::optional<std::string> regionCode;

    // Number symbols are loaded on first use: most locales are only asked for their codes.
    struct Numbers {
        // These defaults are a complete Latin set, so a load that fails part way still leaves
        // usable symbols.
        std::string numberingSystem = "latn";
        std::array<std::string, 10> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        std::string minusSign = "-";
        bool asciiDigits = true;
    };
    mutable std::once_flag numbersOnce;
    // Null until loadedNumbers has run, so read it only through that method.
    mutable std::shared_ptr<const Numbers> numbers;

    const Numbers& loadedNumbers() const;
};

namespace {

// ICU's own limit for a full locale name; longer text is no locale ICU can read.
constexpr std::size_t maximumICUNameLength = ULOC_FULLNAME_CAPACITY - 1;

// The length counts UTF-16 units, not characters or bytes.
std::string toUTF8(const UChar* text, std::int32_t length) {
    std::string out;
    icu::UnicodeString(text, length).toUTF8String(out);
    return out;
}

// Only printable ASCII reaches ICU's C parsers (they read NUL-terminated text and have fixed
// buffers); anything else is no locale ICU knows.
bool isReadableByICU(std::string_view text) {
    if (text.empty() || text.size() > maximumICUNameLength) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

// The ICU name for an identifier: a complete BCP 47 tag ("pt-BR", "ar-u-nu-latn") through the tag
// parser, every other form ("es_419", "zh-Hant_TW", "en_US_POSIX") through the canonicalizer.
std::string icuNameFor(std::string_view identifier) {
    // An empty result is the sign for "no ICU name" that readCode, loadedNumbers and the display
    // methods test for.
    if (!isReadableByICU(identifier)) return {};
    const std::string text(identifier);
    char buffer[ULOC_FULLNAME_CAPACITY + 1];

    UErrorCode status = U_ZERO_ERROR;
    std::int32_t parsed = 0;
    std::int32_t length = uloc_forLanguageTag(text.c_str(), buffer, ULOC_FULLNAME_CAPACITY, &parsed, &status);
    // The tag parser can succeed on just a leading part of the text, so the tag counts only if
    // parsed reaches the end. The not-terminated warning passes U_SUCCESS although the result
    // filled the whole capacity, so it is tested by name.
    if (U_SUCCESS(status) && status != U_STRING_NOT_TERMINATED_WARNING && parsed == std::int32_t(text.size()) &&
        length >= 0)
        return std::string(buffer, std::size_t(length));

    // ICU functions do nothing when handed a failed status, so it must be reset before the second
    // attempt.
    status = U_ZERO_ERROR;
    length = uloc_canonicalize(text.c_str(), buffer, ULOC_FULLNAME_CAPACITY, &status);
    if (U_SUCCESS(status) && status != U_STRING_NOT_TERMINATED_WARNING && length >= 0)
        return std::string(buffer, std::size_t(length));
    return {};
}

using CodeReader = std::int32_t (*)(const char*, char*, std::int32_t, UErrorCode*);

// Runs one of ICU's code getters, which share a signature. ICU reports a part the name lacks as
// length 0, which becomes an absent value here: "en" has no region, so its region code is nullopt.
std::optional<std::string> readCode(const std::string& icuName, CodeReader reader) {
    if (icuName.empty()) return std::nullopt;
    char buffer[ULOC_FULLNAME_CAPACITY + 1];
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = reader(icuName.c_str(), buffer, ULOC_FULLNAME_CAPACITY, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length <= 0) return std::nullopt;
    return std::string(buffer, std::size_t(length));
}

// The ICU name must be set before the codes, which are read from it. Text that ICU cannot read
// still keeps its identifier as given, but has an empty ICU name and no codes.
std::shared_ptr<const Locale::State> makeState(std::string_view identifier) {
    auto state = std::make_shared<Locale::State>();
    state->identifier = std::string(identifier);
    state->icuName = icuNameFor(identifier);
    state->languageCode = readCode(state->icuName, uloc_getLanguage);
    state->scriptCode = readCode(state->icuName, uloc_getScript);
    state->regionCode = readCode(state->icuName, uloc_getCountry);
    return state;
}

// One state serves every empty locale, so its number symbols are also set up just once. The static
// makes the first call thread-safe.
const std::shared_ptr<const Locale::State>& rootState() {
    static const std::shared_ptr<const Locale::State> root = makeState("");
    return root;
}

// The languages ICU has locale data for. Display names in any other language would come from the
// process's default locale (whatever the environment says), so they are not given at all.
bool hasLanguageData(const std::optional<std::string>& languageCode) {
    // Built once, on first use. Many available locales share a language ("en_US", "en_GB"), and
    // the set folds them into one entry.
    static const std::set<std::string, std::less<>> languages = [] {
        std::set<std::string, std::less<>> found;
        const std::int32_t count = uloc_countAvailable();
        for (std::int32_t i = 0; i < count; ++i) {
            char language[ULOC_LANG_CAPACITY + 1];
            UErrorCode status = U_ZERO_ERROR;
            const std::int32_t length = uloc_getLanguage(uloc_getAvailable(i), language, ULOC_LANG_CAPACITY, &status);
            if (U_SUCCESS(status) && length > 0) found.emplace(language, std::size_t(length));
        }
        return found;
    }();
    return languageCode && languages.contains(*languageCode);
}

// Accepts two ASCII letters ("US") or three digits ("419"). The code is later pasted into an ICU
// name, where separators or keywords would change the meaning of the whole name.
bool isRegionCode(std::string_view code) {
    auto all = [&](auto predicate) { return std::all_of(code.begin(), code.end(), predicate); };
    if (code.size() == 2) return all([](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    if (code.size() == 3) return all([](char c) { return c >= '0' && c <= '9'; });
    return false;
}

// A name ICU found in data; an echoed code or a name taken from the default locale is none.
std::optional<std::string> displayName(const UChar* text, std::int32_t length, UErrorCode status) {
    // Both warnings count as success in ICU, so U_FAILURE alone would let them through. A name too
    // long for the caller's buffer arrives as a failure and gives no name.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || status == U_STRING_NOT_TERMINATED_WARNING ||
        length <= 0)
        return std::nullopt;
    return toUTF8(text, length);
}

// Joins only language, script and region, so "en_US_POSIX" becomes "en-US". Without a language the
// tag is empty, which environmentLanguages skips.
std::string languageTag(const Locale& locale) {
    if (!locale.languageCode()) return {};
    std::string tag = *locale.languageCode();
    if (locale.scriptCode()) tag += "-" + *locale.scriptCode();
    if (locale.regionCode()) tag += "-" + *locale.regionCode();
    return tag;
}

// The mutex guards both values. An absent value means that the environment's answer applies.
struct Overrides {
    std::mutex mutex;
    std::optional<Locale> current;
    std::optional<std::vector<std::string>> preferredLanguages;
};

Overrides& overrides() {
    static Overrides instance;
    return instance;
}

// Read once and kept, so a later change of ICU's default locale is not seen here.
const Locale& environmentLocale() {
    static const Locale locale(uloc_getDefault());
    return locale;
}

const std::vector<std::string>& environmentLanguages() {
    static const std::vector<std::string> languages = [] {
        std::vector<std::string> found;
        auto add = [&](std::string tag) {
            // Keeps the first occurrence of a tag, so the order of preference survives duplicates.
            if (!tag.empty() && std::find(found.begin(), found.end(), tag) == found.end()) found.push_back(std::move(tag));
        };
        // GNU's LANGUAGE: "pt_BR:pt:en".
        if (const char* list = std::getenv("LANGUAGE")) {
            std::string_view rest(list);
            while (!rest.empty()) {
                const auto colon = rest.find(':');
                // With no colon left, find gives npos and substr takes the rest whole.
                // "pt_BR:pt:en" yields "pt_BR", "pt" and "en", added as "pt-BR", "pt" and "en".
                const auto entry = rest.substr(0, colon);
                if (!entry.empty() && entry != "C" && entry != "POSIX") add(languageTag(Locale(entry)));
                rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
            }
        }
        // The default locale comes last, after the explicit list, and "en" stands in if nothing
        // was found, so the result has at least one entry.
        add(languageTag(environmentLocale()));
        if (found.empty()) found.emplace_back("en");
        return found;
    }();
    return languages;
}

} // namespace

namespace {

using Numbers = Locale::State::Numbers;

// Starts from the Latin defaults and replaces each part only when ICU supplies it; an error is not
// passed on to the caller.
std::shared_ptr<const Numbers> loadNumbers(const std::string& name) {
    auto numbers = std::make_shared<Numbers>();
    const icu::Locale locale(name.c_str());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberingSystem> system(icu::NumberingSystem::createInstance(locale, status));
    if (U_FAILURE(status) || !system) return numbers;
    numbers->numberingSystem = system->getName();

    const icu::UnicodeString description = system->getDescription();
    // Only a positional base-ten system describes itself as its ten digits in order, zero first.
    // Algorithmic systems are described by rules instead, so for them the Latin digits stay.
    if (!system->isAlgorithmic() && system->getRadix() == 10 && description.countChar32() == 10) {
        std::int32_t offset = 0;
        for (std::size_t digit = 0; digit < 10; ++digit) {
            const UChar32 c = description.char32At(offset);
            std::string text;
            icu::UnicodeString(c).toUTF8String(text);
            numbers->digits[digit] = std::move(text);
            // char32At takes an offset in UTF-16 units. Digits outside the basic plane take two
            // units each, so their offsets run 0, 2, 4 and so on.
            offset += U16_LENGTH(c);
        }
        // The zero decides for the whole set. Formatting relies on this flag to copy plain digits
        // without looking each one up.
        numbers->asciiDigits = numbers->digits[0] == "0";
    }

    status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_SUCCESS(status)) {
        std::string minus;
        symbols.getConstSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol).toUTF8String(minus);
        // The sign is a string because it need not be one byte: some locales use U+2212, three
        // bytes in UTF-8.
        if (!minus.empty()) numbers->minusSign = std::move(minus);
    }
    return numbers;
}

// Loading symbols costs tens of microseconds and locales are often made afresh for one use, so
// the symbols are shared by ICU name. The cache stops growing at a bound: identifiers come from
// outside, and past it a locale simply keeps its own copy.
std::shared_ptr<const Numbers> sharedNumbers(const std::string& name) {
    constexpr std::size_t maximumEntries = 128;
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Numbers>, std::less<>> cache;
    {
        // The lock is dropped before loading, so slow ICU work does not hold up other threads. Two
        // threads may then load the same name; emplace keeps the first, and the other returns its
        // own equal copy.
        std::lock_guard lock(mutex);
        if (auto found = cache.find(name); found != cache.end()) return found->second;
    }
    auto numbers = loadNumbers(name);
    std::lock_guard lock(mutex);
    if (cache.size() < maximumEntries) cache.emplace(name, numbers);
    return numbers;
}

} // namespace

const Locale::State::Numbers& Locale::State::loadedNumbers() const {
    // Threads sharing this state wait here until the first one has set numbers. After that the
    // pointer does not change, so the returned reference lasts as long as the state.
    std::call_once(numbersOnce, [this] {
        if (icuName.empty()) {   // the root's Latin digits
            static const auto root = std::make_shared<const Numbers>();
            numbers = root;
            return;
        }
        // ICU answers a language it has no data for from the process's default locale: read the
        // root's data instead, keeping any "@numbers=" keyword.
        std::string name = icuName;
        if (!hasLanguageData(languageCode)) {
            const auto keywords = icuName.find('@');
            // For a language without data, "xx@numbers=arab" becomes "root@numbers=arab" and plain
            // "xx" becomes "root". A name with no language at all takes the same path.
            name = keywords == std::string::npos ? "root" : "root" + icuName.substr(keywords);
        }
        numbers = sharedNumbers(name);
    });
    return *numbers;
}

Locale::Locale() : state_(rootState()) {}

// Empty text shares the root state and so skips the ICU parsing.
Locale::Locale(std::string_view identifier) : state_(identifier.empty() ? rootState() : makeState(identifier)) {}

// This is the text as the caller gave it, while icuName is ICU's form of it. These accessors
// return references into the state and must not outlive it.
const std::string& Locale::identifier() const { return state_->identifier; }
const std::optional<std::string>& Locale::languageCode() const { return state_->languageCode; }
const std::optional<std::string>& Locale::scriptCode() const { return state_->scriptCode; }
const std::optional<std::string>& Locale::regionCode() const { return state_->regionCode; }
const std::string& Locale::icuName() const { return state_->icuName; }

const std::string& Locale::numberingSystem() const { return state_->loadedNumbers().numberingSystem; }

const std::string& Locale::digit(int value) const {
    // Out-of-range values are clamped rather than refused: 12 gives the digit 9 and -3 gives the
    // digit 0.
    return state_->loadedNumbers().digits[std::size_t(std::clamp(value, 0, 9))];
}

const std::string& Locale::minusSign() const { return state_->loadedNumbers().minusSign; }

bool Locale::usesASCIIDigits() const { return state_->loadedNumbers().asciiDigits; }

std::optional<std::string> Locale::localizedStringForIdentifier(std::string_view identifier) const {
    // Checked before any ICU call, since a language without data would get its names from the
    // process's default locale. Text that ICU cannot read is turned away next.
    if (!hasLanguageData(state_->languageCode)) return std::nullopt;
    const std::string name = icuNameFor(identifier);
    if (name.empty()) return std::nullopt;
    UChar buffer[512];
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = uloc_getDisplayName(name.c_str(), state_->icuName.c_str(), buffer, 512, &status);
    return displayName(buffer, length, status);
}

std::optional<std::string> Locale::localizedStringForRegionCode(std::string_view regionCode) const {
    if (!hasLanguageData(state_->languageCode) || !isRegionCode(regionCode)) return std::nullopt;
    // The leading underscore leaves the language empty, so "FR" becomes "_FR" and ICU reads it as
    // a region, not a language.
    const std::string name = "_" + std::string(regionCode);
    UChar buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = uloc_getDisplayCountry(name.c_str(), state_->icuName.c_str(), buffer, 256, &status);
    return displayName(buffer, length, status);
}

Locale::LanguageDirection Locale::characterDirection(std::string_view isoLanguageCode) {
    const std::string name = icuNameFor(isoLanguageCode);
    if (name.empty()) return LanguageDirection::unknown;
    UErrorCode status = U_ZERO_ERROR;
    const ULayoutType layout = uloc_getCharacterOrientation(name.c_str(), &status);
    // The default warning means ICU answered with the process's default locale: no data.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) return LanguageDirection::unknown;
    switch (layout) {
    case ULOC_LAYOUT_LTR: return LanguageDirection::leftToRight;
    case ULOC_LAYOUT_RTL: return LanguageDirection::rightToLeft;
    case ULOC_LAYOUT_TTB: return LanguageDirection::topToBottom;
    case ULOC_LAYOUT_BTT: return LanguageDirection::bottomToTop;
    default: return LanguageDirection::unknown;
    }
}

const std::vector<std::string>& Locale::isoRegionCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> found;
        // ICU ends this list with a null pointer.
        for (const char* const* code = uloc_getISOCountries(); code && *code; ++code) found.emplace_back(*code);
        return found;
    }();
    return codes;
}

Locale Locale::current() {
    auto& shared = overrides();
    {
        std::lock_guard lock(shared.mutex);
        // The copy is made while the lock is held, since another thread may swap the override at
        // any moment. The lock is released before the environment is read.
        if (shared.current) return *shared.current;
    }
    return environmentLocale();
}

std::vector<std::string> Locale::preferredLanguages() {
    auto& shared = overrides();
    {
        std::lock_guard lock(shared.mutex);
        // Copied under the lock for the same reason as in current().
        if (shared.preferredLanguages) return *shared.preferredLanguages;
    }
    return environmentLanguages();
}

std::optional<Locale> Locale::setCurrentOverride(std::optional<Locale> locale) {
    auto& shared = overrides();
    std::lock_guard lock(shared.mutex);
    // After the swap, locale holds the previous override, which is returned so that the caller can
    // put it back later. Passing nullopt clears the override.
    std::swap(shared.current, locale);
    return locale;
}

std::optional<std::vector<std::string>> Locale::setPreferredLanguagesOverride(
    std::optional<std::vector<std::string>> languages) {
    auto& shared = overrides();
    std::lock_guard lock(shared.mutex);
    // Same exchange as in setCurrentOverride. An empty list still counts as an override; only
    // nullopt brings back the environment's languages.
    std::swap(shared.preferredLanguages, languages);
    return languages;
}

} // namespace Foundation
