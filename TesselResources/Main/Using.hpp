#pragma once

#include "Outside/ResourceRecords/StringKeyRecord.hpp"
#include "Platform/Foundation/Text/FormatArgument.hpp"
#include "Platform/Foundation/Text/Locale.hpp"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>

namespace TesselResources {

// StringKeyRecord.using(locale:_:): the record's key looked up for the session region, then
// formatted (always, also with no arguments) with the given locale, or, when none is given, the
// session region's number-formatting locale read at this call. The record's table, bundle,
// locales and comment are not read.
std::string using_(const ResourceRecords::StringKeyRecord& record, const std::optional<Foundation::Locale>& locale,
                   std::span<const Foundation::FormatArgument> arguments = {});

inline std::string using_(const ResourceRecords::StringKeyRecord& record,
                          const std::optional<Foundation::Locale>& locale,
                          std::initializer_list<Foundation::FormatArgument> arguments) {
    return using_(record, locale, std::span<const Foundation::FormatArgument>(arguments.begin(), arguments.size()));
}

} // namespace TesselResources
