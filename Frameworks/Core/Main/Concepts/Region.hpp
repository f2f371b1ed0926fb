#pragma once

#include "Frameworks/Core/Main/Concepts/ISO3166Country.hpp"
#include "Frameworks/Core/Main/Concepts/Localization.hpp"
#include "Frameworks/Core/Main/Concepts/Provider.hpp"
#include "Platform/Foundation/Text/Locale.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Core {

// The market the user is in: a country, or a language community within one. The id is what is
// stored for the session and sent to the server.
class Region {
public:
    // Declaration order (the order of allCases()).
    enum Case : std::uint8_t {
        us, uk, in, za, ng, ke, pk,
        es, ar, bo, co, ec, pe, py, uy, ve, mx, cr, cu, do_, gt, hn, ni, pa, pri, sv, eeuu, cl,
        vn, th, id, fr,
        sa, kw, qa, bh, om, ae, ye, dj, so, km, eg, sd, dz, ly, tn, ma, mr, lb, sy, jo, iq, ps,
        br, pt, de, tw, it, hu, ir, gr, dk, ru, pl, inhi, ro, my, ngha, ingu, inbn, bd, cn, inta,
        inmr, tr, ua,
    };

    constexpr Region(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // The region id ("us", "in-hi").
    std::string_view rawValue() const;
    std::string_view regionID() const { return rawValue(); }
    // Exact match, case included.
    static std::optional<Region> fromRawValue(std::string_view id);
    static std::optional<Region> fromRegionID(std::string_view id) { return fromRawValue(id); }
    static std::span<const Region> allCases();
    static constexpr Region default_() { return us; }

    ISO3166Country country() const;
    Provider provider() const;
    const Localization& localization() const;

    // The country's name in the region's own language; the country code when there is none.
    std::string displayName() const;
    // The user's current locale when it has the localization's language and script, so that the
    // user's own formats apply; else the localization's locale. Reads the current locale.
    Foundation::Locale preferredLocale() const;
    // preferredLocale() when it writes the digits 0 to 9, else en_US.
    Foundation::Locale preferredLocaleForNumberFormatting() const;

    // dk, tr, cn: never offered in the list of available regions.
    static std::span<const Region> regionsToExclude();
    // allCases() with the given region first, without regionsToExclude().
    static std::vector<Region> allAvailableRegions(Region prioritising);

    // The region for a country and language as the device reports them (case-sensitive rules for
    // the countries with language regions, then the lower-cased country code as a region id).
    static std::optional<Region> fromCountryCode(std::string_view countryCode,
                                                 std::optional<std::string_view> languageCode);

private:
    Case value_;
};

} // namespace Core

template <>
struct std::hash<Core::Region> {
    std::size_t operator()(Core::Region region) const noexcept {
        return std::hash<std::uint8_t>{}(static_cast<std::uint8_t>(static_cast<Core::Region::Case>(region)));
    }
};
