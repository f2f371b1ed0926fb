/*
 * Unpacks a string record into key, table name and bundle for the shared lookup. The table is
 * passed as present, so the lookup's default table plays no part.
 */
#include "TesselResources/Main/LocalizedString.hpp"

#include "TesselResources/Main/Detail/Lookup.hpp"

namespace TesselResources {

std::string LocalizedString(const ResourceRecords::StringKeyRecord& record, const Core::Localization& localization,
                            Core::BuildType buildType) {
    return detail::LocalizedString(record.key(), std::string_view(record.tableName()), record.bundle(), localization,
                                   buildType);
}

} // namespace TesselResources
