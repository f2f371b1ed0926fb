/*
 * Wraps a platform locale as one of the app's languages and keeps the fixed catalogue of them. An
 * enum gives each language its position, a parallel array gives its identifier, and the first
 * access to any entry builds the whole catalogue. The named accessors, the default and the
 * supported list all refer to that one array, so their references and spans stay valid until
 * static destruction.
 */
#include "Frameworks/Core/Main/Concepts/Localization.hpp"

#include <array>
#include <cstddef>
#include <utility>

namespace Core {

namespace {

// The catalogue in the order of supportedLocalizations(); the constants index into it.
enum Index : std::size_t {
    ar, bnIn, bnBD, da, de, el, en, es, es419, fa, fr, gu, ha, hi, hu, id,
    // count must stay last, because it sizes both arrays. A new language needs its constant here
    // and its identifier at the same position below.
    it, mr, ms, pl, ptBr, ptPt, ro, ru, ta, th, tr, uk, vi, zhHant, zhHans, count
};

// Matched to Index by position alone, and some texts carry a region that the constant does not
// show, such as fa with "fa_IR". Too many entries fail to compile, but a missing one would leave
// an empty identifier at the end.
constexpr std::array<std::string_view, count> identifiers{
    "ar", "bn_IN", "bn_BD", "da", "de", "el", "en", "es", "es_419", "fa_IR", "fr", "gu_IN", "ha", "hi_IN", "hu", "id",
    "it", "mr", "ms", "pl", "pt_BR", "pt_PT", "ro", "ru", "ta_IN", "th", "tr", "uk", "vi", "zh-Hant", "zh-Hans",
};

template <std::size_t... I>
std::array<Localization, count> makeCatalogue(std::index_sequence<I...>) {
    // Localization has no default constructor, so the array cannot be created first and filled in
    // a loop. The expansion constructs every element in place, from identifiers[0] to
    // identifiers[30].
    return {Localization(identifiers[I])...};
}

const std::array<Localization, count>& catalogue() {
    // A local static is initialised once even when several threads arrive together, and not before
    // the first call.
    static const std::array<Localization, count> localizations = makeCatalogue(std::make_index_sequence<count>{});
    return localizations;
}

// languageCode() returns a reference, so its fallback needs an object that outlives the call; a
// temporary would dangle.
const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

} // namespace

Localization::Localization(std::string_view localeIdentifier) : locale_(localeIdentifier) {}

const std::string& Localization::localeIdentifier() const { return locale_.identifier(); }

const std::string& Localization::languageCode() const {
    const auto& code = locale_.languageCode();
    return code ? *code : emptyText();
}

const std::optional<std::string>& Localization::scriptCode() const { return locale_.scriptCode(); }

const std::optional<std::string>& Localization::regionCode() const { return locale_.regionCode(); }

std::string Localization::localizedTitle() const {
    // The title is a local optional, so its text can be moved out rather than copied.
    if (auto title = locale_.localizedStringForIdentifier(locale_.identifier())) return std::move(*title);
    return languageCode();
}

bool Localization::isRTL() const {
    // Only the language decides: a script or region in the identifier has no influence on the
    // direction.
    return Foundation::Locale::characterDirection(languageCode()) == Foundation::Locale::LanguageDirection::rightToLeft;
}

// The Index:: prefix is required in these accessors, since a bare ar would name the member
// function. As an example of the lookup, es419 is position 8, which holds "es_419".
const Localization& Localization::ar() { return catalogue()[Index::ar]; }
const Localization& Localization::bnIn() { return catalogue()[Index::bnIn]; }
const Localization& Localization::bnBD() { return catalogue()[Index::bnBD]; }
const Localization& Localization::da() { return catalogue()[Index::da]; }
const Localization& Localization::de() { return catalogue()[Index::de]; }
const Localization& Localization::el() { return catalogue()[Index::el]; }
const Localization& Localization::en() { return catalogue()[Index::en]; }
const Localization& Localization::es() { return catalogue()[Index::es]; }
const Localization& Localization::es419() { return catalogue()[Index::es419]; }
const Localization& Localization::fa() { return catalogue()[Index::fa]; }
const Localization& Localization::fr() { return catalogue()[Index::fr]; }
const Localization& Localization::gu() { return catalogue()[Index::gu]; }
const Localization& Localization::ha() { return catalogue()[Index::ha]; }
const Localization& Localization::hi() { return catalogue()[Index::hi]; }
const Localization& Localization::hu() { return catalogue()[Index::hu]; }
const Localization& Localization::id() { return catalogue()[Index::id]; }
const Localization& Localization::it() { return catalogue()[Index::it]; }
const Localization& Localization::mr() { return catalogue()[Index::mr]; }
const Localization& Localization::ms() { return catalogue()[Index::ms]; }
const Localization& Localization::pl() { return catalogue()[Index::pl]; }
const Localization& Localization::ptBr() { return catalogue()[Index::ptBr]; }
const Localization& Localization::ptPt() { return catalogue()[Index::ptPt]; }
const Localization& Localization::ro() { return catalogue()[Index::ro]; }
const Localization& Localization::ru() { return catalogue()[Index::ru]; }
const Localization& Localization::ta() { return catalogue()[Index::ta]; }
const Localization& Localization::th() { return catalogue()[Index::th]; }
const Localization& Localization::tr() { return catalogue()[Index::tr]; }
const Localization& Localization::uk() { return catalogue()[Index::uk]; }
const Localization& Localization::vi() { return catalogue()[Index::vi]; }
// Declared before zhHant but stored after it: zhHans is position 30 and zhHant 29. The enum sets
// the order, not these functions.
const Localization& Localization::zhHans() { return catalogue()[Index::zhHans]; }
const Localization& Localization::zhHant() { return catalogue()[Index::zhHant]; }

const Localization& Localization::default_() { return en(); }

std::span<const Localization> Localization::supportedLocalizations() { return catalogue(); }

} // namespace Core
