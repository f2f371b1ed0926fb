#pragma once

#include "Outside/ResourceRecords/StringKeyRecord.hpp"
#include "TesselResources/Main/PreferredLanguages.hpp"
#include "TesselResources/Main/StringKeyArgument.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace TesselResources {

// One key of the string catalogue, as a constant: its record (built on first use, once per key)
// and, through the call operator, its accessor. The accessor takes the key's format arguments in
// order, then the caller's preferred languages (absent unless given), and never builds the record.
//
//     R::string::localizable::commonCancel();                               // the session region's text
//     R::string::localizable::inbox_title_nMoreUser(3);                     // formatted
//     R::string::localizable::commonCancel(PreferredLanguages{{"pt-BR"}});  // chooses the formatting locale
//     R::string::localizable::commonCancel.record().key();                  // "common.cancel"
template <StringKeyArgument... Arguments>
class StringKey {
public:
    // block and position place the key's record in the catalogue's table of records.
    constexpr StringKey(std::string_view key, std::uint8_t block, std::uint16_t position)
        : key_(key), block_(block), position_(position) {}

    constexpr std::string_view key() const { return key_; }

    // Built on first use (R::detail::hostingBundle() included), then kept for the process.
    const ResourceRecords::StringKeyRecord& record() const;
    operator const ResourceRecords::StringKeyRecord&() const { return record(); }

    // The text of the key for the current session region, formatted with the arguments. With
    // preferred languages, the formatting locale is the chosen localization's, and the key itself
    // comes back unformatted when no localization qualifies.
    std::string operator()(StringKeyParameter<Arguments>... arguments,
                           const PreferredLanguages& preferredLanguages = std::nullopt) const;

private:
    std::string_view key_;
    std::uint8_t block_;
    std::uint16_t position_;
};

// The shapes of the catalogue; their members are compiled once, in StringKey.cpp.
extern template class StringKey<>;
extern template class StringKey<Text>;
extern template class StringKey<Text, Text>;
extern template class StringKey<Text, Text, Text>;
extern template class StringKey<Integer>;
extern template class StringKey<Integer, Text>;

} // namespace TesselResources
