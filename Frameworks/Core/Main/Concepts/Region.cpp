/*
 * Answers what a region is and which regions exist from two compile-time tables that share one
 * index, the enum value. The first table links each case to its id, the second to its country
 * code, provider and localization. The static assertions keep the id table in step with the enum,
 * which lets the accessors index instead of searching. The locale methods build on the
 * localization row, and fromCountryCode() runs the other way, from the device's codes to a case.
 */
#include "Frameworks/Core/Main/Concepts/Region.hpp"

#include "Frameworks/Core/Main/Concepts/Locale.hpp"
#include "Platform/Base/RawEnum.hpp"
#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <algorithm>
#include <array>

namespace Core {

namespace {

using L = Localization;
using P = Provider;

// The localization is kept as a pointer to its accessor, so the table can be a compile-time
// constant and the accessor runs only when a region is asked for it.
struct Details {
    std::string_view countryCode;
    Provider::Case provider;
    const Localization& (*localization)();
};

// A row's position must equal its enum value, so a new region goes at the same place in the enum,
// here and in details. An id is not always the lower-cased country code: uk stands for GB, pri for
// PR and eeuu for US.
constexpr auto ids = Base::rawValueTable<Region, std::string_view>({
    {Region::us, "us"},     {Region::uk, "uk"},     {Region::in, "in"},       {Region::za, "za"},
    {Region::ng, "ng"},     {Region::ke, "ke"},     {Region::pk, "pk"},       {Region::es, "es"},
    {Region::ar, "ar"},     {Region::bo, "bo"},     {Region::co, "co"},       {Region::ec, "ec"},
    {Region::pe, "pe"},     {Region::py, "py"},     {Region::uy, "uy"},       {Region::ve, "ve"},
    {Region::mx, "mx"},     {Region::cr, "cr"},     {Region::cu, "cu"},       {Region::do_, "do"},
    {Region::gt, "gt"},     {Region::hn, "hn"},     {Region::ni, "ni"},       {Region::pa, "pa"},
    {Region::pri, "pri"},   {Region::sv, "sv"},     {Region::eeuu, "eeuu"},   {Region::cl, "cl"},
    {Region::vn, "vn"},     {Region::th, "th"},     {Region::id, "id"},       {Region::fr, "fr"},
    {Region::sa, "sa"},     {Region::kw, "kw"},     {Region::qa, "qa"},       {Region::bh, "bh"},
    {Region::om, "om"},     {Region::ae, "ae"},     {Region::ye, "ye"},       {Region::dj, "dj"},
    {Region::so, "so"},     {Region::km, "km"},     {Region::eg, "eg"},       {Region::sd, "sd"},
    {Region::dz, "dz"},     {Region::ly, "ly"},     {Region::tn, "tn"},       {Region::ma, "ma"},
    {Region::mr, "mr"},     {Region::lb, "lb"},     {Region::sy, "sy"},       {Region::jo, "jo"},
    {Region::iq, "iq"},     {Region::ps, "ps"},     {Region::br, "br"},       {Region::pt, "pt"},
    {Region::de, "de"},     {Region::tw, "tw"},     {Region::it, "it"},       {Region::hu, "hu"},
    {Region::ir, "ir"},     {Region::gr, "gr"},     {Region::dk, "dk"},       {Region::ru, "ru"},
    {Region::pl, "pl"},     {Region::inhi, "in-hi"}, {Region::ro, "ro"},      {Region::my, "my"},
    {Region::ngha, "ng-ha"}, {Region::ingu, "in-gu"}, {Region::inbn, "in-bn"}, {Region::bd, "bd"},
    {Region::cn, "cn"},     {Region::inta, "in-ta"}, {Region::inmr, "in-mr"}, {Region::tr, "tr"},
    {Region::ua, "ua"},
});
// Two regions with one id would make a stored id ambiguous when it is read back through
// fromRawValue().
static_assert(ids.isOneToOne());

// Indexed by Region::Case.
constexpr std::array<Details, 77> details{{
    {"US", P::us, &L::en},         {"GB", P::us, &L::en},         {"IN", P::us, &L::en},
    {"ZA", P::us, &L::en},         {"NG", P::us, &L::en},         {"KE", P::us, &L::en},
    {"PK", P::us, &L::en},         {"ES", P::spain, &L::es},      {"AR", P::spain, &L::es419},
    {"BO", P::spain, &L::es419},   {"CO", P::spain, &L::es419},   {"EC", P::spain, &L::es419},
    {"PE", P::spain, &L::es419},   {"PY", P::spain, &L::es419},   {"UY", P::spain, &L::es419},
    {"VE", P::spain, &L::es419},   {"MX", P::spain, &L::es419},   {"CR", P::spain, &L::es419},
    {"CU", P::spain, &L::es419},   {"DO", P::spain, &L::es419},   {"GT", P::spain, &L::es419},
    {"HN", P::spain, &L::es419},   {"NI", P::spain, &L::es419},   {"PA", P::spain, &L::es419},
    {"PR", P::spain, &L::es419},   {"SV", P::spain, &L::es419},   {"US", P::spain, &L::es419},
    {"CL", P::spain, &L::es419},   {"VN", P::vietnam, &L::vi},    {"TH", P::thailand, &L::th},
    {"ID", P::indonesia, &L::id},  {"FR", P::france, &L::fr},     {"SA", P::mena, &L::ar},
    {"KW", P::mena, &L::ar},       {"QA", P::mena, &L::ar},       {"BH", P::mena, &L::ar},
    {"OM", P::mena, &L::ar},       {"AE", P::mena, &L::ar},       {"YE", P::mena, &L::ar},
    {"DJ", P::mena, &L::ar},       {"SO", P::mena, &L::ar},       {"KM", P::mena, &L::ar},
    {"EG", P::mena, &L::ar},       {"SD", P::mena, &L::ar},       {"DZ", P::mena, &L::ar},
    {"LY", P::mena, &L::ar},       {"TN", P::mena, &L::ar},       {"MA", P::mena, &L::ar},
    {"MR", P::mena, &L::ar},       {"LB", P::mena, &L::ar},       {"SY", P::mena, &L::ar},
    {"JO", P::mena, &L::ar},       {"IQ", P::mena, &L::ar},       {"PS", P::mena, &L::ar},
    {"BR", P::brazil, &L::ptBr},   {"PT", P::brazil, &L::ptPt},   {"DE", P::germany, &L::de},
    {"TW", P::taiwan, &L::zhHant}, {"IT", P::italy, &L::it},      {"HU", P::hungary, &L::hu},
    {"IR", P::iran, &L::fa},       {"GR", P::greece, &L::el},     {"DK", P::denmark, &L::en},
    {"RU", P::russia, &L::ru},     {"PL", P::poland, &L::pl},     {"IN", P::india, &L::hi},
    {"RO", P::romania, &L::ro},    {"MY", P::malaysia, &L::ms},   {"NG", P::hausa, &L::ha},
    {"IN", P::gujarati, &L::gu},   {"IN", P::bengali, &L::bnIn},  {"BD", P::bengali, &L::bnBD},
    {"CN", P::china, &L::en},      {"IN", P::tamil, &L::ta},      {"IN", P::marathi, &L::mr},
    {"TR", P::turkey, &L::en},     {"UA", P::russia, &L::uk},
}};
// A region added to the id table alone stops the build here, where detailsOf() would otherwise
// index past the end of details.
static_assert(ids.size() == details.size());

// Compares each row's case with its position. Only the id table is checked this way; the rows of
// details are matched to the enum by position alone.
constexpr bool casesInOrder() {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (static_cast<std::size_t>(static_cast<Region::Case>(ids.allCases()[i])) != i) return false;
    return true;
}
static_assert(casesInOrder(), "the id table lists the cases in declaration order");

// Leaving a region out of the offered list does not remove it: dk still has its rows, so
// fromRawValue("dk") and fromCountryCode("DK", ...) still return it.
constexpr Region excluded[] = {Region::dk, Region::tr, Region::cn};

// There is no range check, so the region must hold a declared case.
const Details& detailsOf(Region region) { return details[static_cast<Region::Case>(region)]; }

} // namespace

// Direct indexing is right only because casesInOrder() holds.
std::string_view Region::rawValue() const { return ids.entries()[value_].raw; }

std::optional<Region> Region::fromRawValue(std::string_view id) { return ids.fromRawValue(id); }

std::span<const Region> Region::allCases() { return ids.allCases(); }

// Several regions can share a country, so the result does not identify the region: in, inhi and
// ingu all give IN, and both us and eeuu give US.
ISO3166Country Region::country() const { return ISO3166Country(std::string(detailsOf(*this).countryCode)); }

Provider Region::provider() const { return detailsOf(*this).provider; }

const Localization& Region::localization() const { return detailsOf(*this).localization(); }

// The locale combines the region's own language and script with its country, so the name is
// written for readers of that region and not in the user's current language.
std::string Region::displayName() const {
    const Localization& own = localization();
    const std::string_view countryCode = detailsOf(*this).countryCode;
    std::optional<std::string_view> script;
    if (own.scriptCode()) script = *own.scriptCode();
    const Foundation::Locale locale(Locale::identifier(own.languageCode(), script, countryCode));
    if (auto name = country().localizedName(locale)) return std::move(*name);
    // For uk this fallback would be "GB", the country code and not the region id.
    return std::string(countryCode);
}

// The country is not compared, so a user with the right language and script but another country in
// the locale keeps that country's formats.
Foundation::Locale Region::preferredLocale() const {
    const Localization& own = localization();
    Foundation::Locale current = Foundation::Locale::current();
    const auto& currentLanguage = current.languageCode();
    // A current locale without a language code cannot match and leads to the localization's own
    // locale.
    if (currentLanguage && *currentLanguage == own.languageCode() && current.scriptCode() == own.scriptCode())
        return current;
    return own.locale();
}

// The fallback replaces the whole locale and not just the digits, so separators follow en_US as
// well.
Foundation::Locale Region::preferredLocaleForNumberFormatting() const {
    Foundation::Locale preferred = preferredLocale();
    if (isUsingEnglishNumerals(preferred)) return preferred;
    return Foundation::Locale("en_US");
}

std::span<const Region> Region::regionsToExclude() { return excluded; }

// Gives 74 regions, the 77 cases less the three excluded, whichever region is prioritised. With es
// the list starts es, us, uk; with dk, which is excluded itself, it is simply the declaration
// order.
std::vector<Region> Region::allAvailableRegions(Region prioritising) {
    const auto keep = [](Region region) {
        return std::find(std::begin(excluded), std::end(excluded), region) == std::end(excluded);
    };
    std::vector<Region> result;
    result.reserve(ids.size());
    if (keep(prioritising)) result.push_back(prioritising);
    // The prioritised region is skipped here because it is already at the front and would
    // otherwise appear twice.
    for (Region region : allCases())
        if (region != prioritising && keep(region)) result.push_back(region);
    return result;
}

// The special rules must come before the final lookup, which knows nothing of language: US with es
// gives eeuu, while US with any other language falls through to us. The rules compare upper-case
// codes, so "us" with es would miss the first one and give us.
std::optional<Region> Region::fromCountryCode(std::string_view countryCode,
                                              std::optional<std::string_view> languageCode) {
    // An absent language matches no rule, so the country alone decides.
    const auto language = [&](std::string_view code) { return languageCode && *languageCode == code; };
    if (countryCode == "US" && language("es")) return eeuu;
    // GB and PR need their own rules because their lower-cased codes, gb and pr, are not region
    // ids.
    if (countryCode == "GB") return uk;
    if (countryCode == "PR") return pri;
    // A language without a region of its own, such as en, leaves this block and ends as the plain
    // region in.
    if (countryCode == "IN") {
        if (language("gu")) return ingu;
        if (language("hi")) return inhi;
        if (language("bn")) return inbn;
        if (language("ta")) return inta;
        if (language("mr")) return inmr;
    }
    if (countryCode == "NG" && language("ha")) return ngha;
    // FR becomes fr and is found; a country with no region, such as AT, becomes at and gives an
    // absent result.
    return fromRegionID(Foundation::lowercased(countryCode));
}

} // namespace Core
