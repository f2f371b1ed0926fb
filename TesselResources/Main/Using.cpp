/*
 * Looks a record's key up through NSLocalizedString and formats the result. A locale from the
 * caller affects the formatting alone: the language still follows the session region, so a French
 * locale can format a German text.
 */
#include "TesselResources/Main/Using.hpp"

#include "Frameworks/Core/Main/Session/SessionDataStore.hpp"
#include "Platform/Foundation/Text/Format.hpp"
#include "TesselResources/Main/NSLocalizedString.hpp"

namespace TesselResources {

std::string using_(const ResourceRecords::StringKeyRecord& record, const std::optional<Foundation::Locale>& locale,
                   std::span<const Foundation::FormatArgument> arguments) {
    const Foundation::Locale formatting =
        locale ? *locale : Core::SessionDataStore::shared()->region().preferredLocaleForNumberFormatting();
    return Foundation::format(NSLocalizedString(record.key(), std::string_view{}), formatting, arguments);
}

} // namespace TesselResources
