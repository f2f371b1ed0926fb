#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

// A locale named by an identifier ("pt-BR", "es_419", "zh-Hant_TW", "en_US_POSIX", "Base", "").
// The identifier is kept verbatim; the codes and every locale fact come from ICU. Any text is
// accepted: one ICU cannot read is a locale without codes that answers with the root data. A
// language ICU has no data for also answers with the root data (ICU itself would fall back to the
// process's default locale, which would make answers depend on the environment).
// Copies share one immutable state, so copying is cheap.
class Locale {
public:
    enum class LanguageDirection : std::uint8_t { unknown, leftToRight, rightToLeft, topToBottom, bottomToTop };

    // The root locale (empty identifier).
    Locale();
    explicit Locale(std::string_view identifier);

    // The identifier exactly as given.
    const std::string& identifier() const;
    // Lower-case ("pt" for "pt-BR"); absent when the identifier names no language.
    const std::optional<std::string>& languageCode() const;
    // Title-case ("Hant" for "zh-Hant_TW"); absent when there is none.
    const std::optional<std::string>& scriptCode() const;
    // Upper-case letters or three digits ("BR", "419"); absent when there is none.
    const std::optional<std::string>& regionCode() const;

    // ICU's numbering system for the locale: "latn", "arab" (Arabic-Indic), "arabext" (Persian),
    // "beng", "deva", ... An "@numbers=" keyword or "-u-nu-" extension is honoured.
    const std::string& numberingSystem() const;
    // The digit `value` (0..9) of that numbering system as UTF-8, and the locale's minus sign
    // ("-" in English, "\u061C-" in Arabic, "\u2212" in Swedish). An algorithmic numbering system
    // (no ten digits) gives the ASCII digits.
    const std::string& digit(int value) const;
    const std::string& minusSign() const;
    bool usesASCIIDigits() const;

    // The name of the locale `identifier` written in this locale ("Deutsch (Schweiz)" for "de_CH"
    // in "de"); absent when ICU has no name for it.
    std::optional<std::string> localizedStringForIdentifier(std::string_view identifier) const;
    // The name of a region ("GB", "419") written in this locale; absent when ICU has none.
    std::optional<std::string> localizedStringForRegionCode(std::string_view regionCode) const;

    // The writing direction of a language ("ar" right-to-left, "en" left-to-right); unknown for
    // a language ICU has no data for.
    static LanguageDirection characterDirection(std::string_view isoLanguageCode);
    // ICU's list of ISO 3166 alpha-2 region codes, in ICU's order. Built once.
    static const std::vector<std::string>& isoRegionCodes();

    // The user's locale: the replacement set below, else the one of the environment (LC_ALL,
    // LC_MESSAGES, LANG, as ICU reads them; "C" and "POSIX" give "en_US_POSIX").
    static Locale current();
    // The user's languages, most preferred first, as language tags ("pt-BR"): the replacement set
    // below, else the LANGUAGE list, then the environment's locale; "en" when neither names one.
    static std::vector<std::string> preferredLanguages();

    // Replace what current() and preferredLanguages() answer (tests; Testing::ScopedCurrentLocale
    // and Testing::ScopedPreferredLanguages do it for a scope). Absent goes back to the
    // environment. Each returns the replacement it removes.
    static std::optional<Locale> setCurrentOverride(std::optional<Locale> locale);
    static std::optional<std::vector<std::string>> setPreferredLanguagesOverride(
        std::optional<std::vector<std::string>> languages);

    // The identifier ICU reads ("pt_BR" for "pt-BR"), for code that calls ICU itself.
    const std::string& icuName() const;

    friend bool operator==(const Locale& a, const Locale& b) { return a.identifier() == b.identifier(); }

    // The shared immutable state, defined in Locale.cpp.
    struct State;

private:
    std::shared_ptr<const State> state_;
};

} // namespace Foundation

template <>
struct std::hash<Foundation::Locale> {
    std::size_t operator()(const Foundation::Locale& locale) const noexcept {
        return std::hash<std::string>{}(locale.identifier());
    }
};
