#pragma once

#include "Platform/Foundation/Text/Locale.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Core {

// One of the app's languages: a thin value over a platform locale. Every region resolves to one;
// the string lookup, the layout direction and the font choice read it.
class Localization {
public:
    // Never fails: an identifier naming no known language still gives a localization.
    explicit Localization(std::string_view localeIdentifier);

    const Foundation::Locale& locale() const { return locale_; }
    // The identifier as the platform reports it.
    const std::string& localeIdentifier() const;
    // "bn" for bn_IN; empty when the locale has no language.
    const std::string& languageCode() const;
    // "Hans" for zh-Hans; absent for the others.
    const std::optional<std::string>& scriptCode() const;
    // "IN" for bn_IN, "419" for es_419; absent for en.
    const std::optional<std::string>& regionCode() const;
    // The locale's own name for itself ("Deutsch", "español (Latinoamérica)"); languageCode()
    // when the platform has no name.
    std::string localizedTitle() const;
    bool isRTL() const;

    // The catalogue, each built once on first use.
    static const Localization& ar();
    static const Localization& bnIn();
    static const Localization& bnBD();
    static const Localization& da();
    static const Localization& de();
    static const Localization& el();
    static const Localization& en();
    static const Localization& es();
    static const Localization& es419();
    static const Localization& fa();
    static const Localization& fr();
    static const Localization& gu();
    static const Localization& ha();
    static const Localization& hi();
    static const Localization& hu();
    static const Localization& id();
    static const Localization& it();
    static const Localization& mr();
    static const Localization& ms();
    static const Localization& pl();
    static const Localization& ptBr();
    static const Localization& ptPt();
    static const Localization& ro();
    static const Localization& ru();
    static const Localization& ta();
    static const Localization& th();
    static const Localization& tr();
    static const Localization& uk();
    static const Localization& vi();
    static const Localization& zhHans();
    static const Localization& zhHant();

    // en: the fallback of the string lookup.
    static const Localization& default_();
    // All 31, in the app's order (bnIn before bnBD, zhHant before zhHans).
    static std::span<const Localization> supportedLocalizations();

    friend bool operator==(const Localization& a, const Localization& b) { return a.locale_ == b.locale_; }

private:
    Foundation::Locale locale_;
};

} // namespace Core

template <>
struct std::hash<Core::Localization> {
    std::size_t operator()(const Core::Localization& localization) const noexcept {
        return std::hash<Foundation::Locale>{}(localization.locale());
    }
};
