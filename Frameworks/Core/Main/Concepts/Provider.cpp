/*
 * Maps each content provider to its regions, numeric id, name and website locale, and lists
 * providers with a preferred one in front. Two tables hold the data: the details are indexed by
 * the enum case, while the ids go through a separate raw value table. Compile-time checks tie the
 * id table to the declaration order and to the size of the details. The order of the details rows
 * themselves has to be kept by hand.
 */
#include "Frameworks/Core/Main/Concepts/Provider.hpp"

#include "Frameworks/Core/Main/Concepts/Region.hpp"
#include "Platform/Base/RawEnum.hpp"

#include <algorithm>
#include <array>

namespace Core {

namespace {

using R = Region;

// The first region of every list is the primary one, which decides the website language where no
// locale is given, so the order matters and no list may be empty. No region stands in two lists:
// R::in belongs here, while R::inhi, R::ingu, R::inbn, R::inta and R::inmr each fall to another
// provider.
constexpr Region usRegions[] = {R::us, R::uk, R::in, R::za, R::ng, R::ke, R::pk};
constexpr Region spainRegions[] = {R::es, R::ar, R::bo, R::co, R::ec,  R::pe,  R::py, R::uy, R::ve, R::mx, R::cr,
                                   R::cu, R::do_, R::gt, R::hn, R::ni, R::pa, R::pri, R::sv, R::eeuu, R::cl};
constexpr Region indonesiaRegions[] = {R::id};
constexpr Region thailandRegions[] = {R::th};
constexpr Region vietnamRegions[] = {R::vn};
constexpr Region franceRegions[] = {R::fr};
constexpr Region menaRegions[] = {R::sa, R::kw, R::qa, R::bh, R::om, R::ae, R::ye, R::dj, R::so, R::km, R::eg,
                                  R::sd, R::dz, R::ly, R::tn, R::ma, R::mr, R::lb, R::sy, R::jo, R::iq, R::ps};
// Here the primary region is R::br; R::pt shares the provider without affecting its website
// language.
constexpr Region brazilRegions[] = {R::br, R::pt};
constexpr Region germanyRegions[] = {R::de};
constexpr Region taiwanRegions[] = {R::tw};
constexpr Region italyRegions[] = {R::it};
constexpr Region iranRegions[] = {R::ir};
constexpr Region hungaryRegions[] = {R::hu};
constexpr Region denmarkRegions[] = {R::dk};
constexpr Region polandRegions[] = {R::pl};
constexpr Region greeceRegions[] = {R::gr};
constexpr Region russiaRegions[] = {R::ru, R::ua};
constexpr Region indiaRegions[] = {R::inhi};
constexpr Region malaysiaRegions[] = {R::my};
constexpr Region romaniaRegions[] = {R::ro};
constexpr Region chinaRegions[] = {R::cn};
constexpr Region hausaRegions[] = {R::ngha};
constexpr Region gujaratiRegions[] = {R::ingu};
constexpr Region bengaliRegions[] = {R::inbn, R::bd};
constexpr Region tamilRegions[] = {R::inta};
constexpr Region marathiRegions[] = {R::inmr};
constexpr Region turkeyRegions[] = {R::tr};

// The views and spans refer to literals and namespace-scope arrays, so copies of them stay valid
// for the life of the program.
struct Details {
    std::string_view name;
    std::span<const Region> regions;
    // Empty: the language of the primary region's localization.
    std::string_view websiteLocale;
};

// Indexed by Provider::Case.
constexpr std::array<Details, 27> details{{
    {"kitova-us", usRegions, {}},
    {"kitova-spain", spainRegions, {}},
    {"kitova-indonesia", indonesiaRegions, {}},
    {"kitova-thailand", thailandRegions, {}},
    {"kitova-vietnam", vietnamRegions, {}},
    {"kitova-france", franceRegions, {}},
    {"kitova-mena", menaRegions, {}},
    {"kitova-brasil", brazilRegions, {}},
    {"kitova-germany", germanyRegions, {}},
    {"kitova-taiwan", taiwanRegions, "zh-TW"},
    {"kitova-italy", italyRegions, {}},
    {"kitova-iran", iranRegions, {}},
    {"kitova-hungary", hungaryRegions, {}},
    {"kitova-denmark", denmarkRegions, "da"},
    {"kitova-poland", polandRegions, {}},
    {"kitova-greece", greeceRegions, {}},
    {"kitova-russia", russiaRegions, {}},
    {"kitova-india (Hindi)", indiaRegions, {}},
    {"kitova-malaysia", malaysiaRegions, {}},
    {"kitova-romania", romaniaRegions, {}},
    {"kitova-china", chinaRegions, "zh-CN"},
    {"kitova-hausa", hausaRegions, {}},
    {"kitova-gujarati", gujaratiRegions, {}},
    {"kitova-bengali", bengaliRegions, {}},
    {"kitova-tamil", tamilRegions, {}},
    {"kitova-marathi", marathiRegions, {}},
    {"kitova-turkey", turkeyRegions, "tr"},
}};

// The ids are not positions: mena is case 6 but has id 9, and there are gaps, as at 7 and 8. Rows
// follow the case order even where the ids run backwards, as with hausa 31, gujarati 30 and
// bengali 29.
constexpr auto ids = Base::rawValueTable<Provider, std::int64_t>({
    {Provider::us, 1},
    {Provider::spain, 2},
    {Provider::indonesia, 3},
    {Provider::thailand, 4},
    {Provider::vietnam, 5},
    {Provider::france, 6},
    {Provider::mena, 9},
    {Provider::brazil, 10},
    {Provider::germany, 11},
    {Provider::taiwan, 12},
    {Provider::italy, 14},
    {Provider::iran, 15},
    {Provider::hungary, 16},
    {Provider::denmark, 17},
    {Provider::poland, 18},
    {Provider::greece, 21},
    {Provider::russia, 23},
    {Provider::india, 24},
    {Provider::malaysia, 25},
    {Provider::romania, 26},
    {Provider::china, 27},
    {Provider::hausa, 31},
    {Provider::gujarati, 30},
    {Provider::bengali, 29},
    {Provider::tamil, 32},
    {Provider::marathi, 33},
    {Provider::turkey, 34},
});
// A repeated id or case would make the lookup in one direction ambiguous.
static_assert(ids.isOneToOne());
// Catches a provider added to one table and forgotten in the other.
static_assert(ids.size() == details.size());

// Compares each row's case number with its position. Swapping the rows of hausa and gujarati, for
// instance, would stop the build although every id was still right.
constexpr bool casesInOrder() {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (static_cast<std::size_t>(static_cast<Provider::Case>(ids.allCases()[i])) != i) return false;
    return true;
}
static_assert(casesInOrder(), "the id table lists the cases in declaration order");

// Indexes without a range check. The size and order checks above guarantee that every case in the
// id table has a row here.
const Details& detailsOf(Provider provider) { return details[static_cast<Provider::Case>(provider)]; }

} // namespace

std::int64_t Provider::rawValue() const { return ids.rawValue(value_); }

std::optional<Provider> Provider::fromRawValue(std::int64_t id) { return ids.fromRawValue(id); }

std::span<const Provider> Provider::allCases() { return ids.allCases(); }

std::string_view Provider::name() const { return detailsOf(*this).name; }

std::span<const Region> Provider::regions() const { return detailsOf(*this).regions; }

// front() is undefined on an empty span, so this depends on every provider having at least one
// region.
Region Provider::primaryRegion() const { return regions().front(); }

std::string_view Provider::websiteLocaleIdentifier() const {
    const Details& own = detailsOf(*this);
    // A bare language code cannot tell the two Chinese sites apart, hence the explicit "zh-TW" and
    // "zh-CN". The other rows mostly leave the field empty and fall through to the primary region.
    if (!own.websiteLocale.empty()) return own.websiteLocale;
    return primaryRegion().localization().languageCode();
}

// Puts the region's own provider first and the rest in table order. If that provider is brazil and
// us is excluded, the result is brazil, spain, indonesia and so on, 26 entries in all.
std::vector<Provider> Provider::providers(Region prioritising, std::span<const Provider> excluding) {
    const Provider first = prioritising.provider();
    std::vector<Provider> result;
    // Each provider is added at most once, so this capacity is enough and the vector does not grow
    // again.
    result.reserve(ids.size());
    const auto keep = [&](Provider provider) {
        return std::find(excluding.begin(), excluding.end(), provider) == excluding.end();
    };
    // Exclusion outranks priority: an excluded provider is left out even when the region belongs
    // to it.
    if (keep(first)) result.push_back(first);
    // first is skipped in either case: it has already been added above, or it is excluded.
    // Excluding every provider gives an empty list.
    for (Provider provider : allCases())
        if (provider != first && keep(provider)) result.push_back(provider);
    return result;
}

} // namespace Core
