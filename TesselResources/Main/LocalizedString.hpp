#pragma once

#include "Frameworks/Core/Main/Concepts/Localization.hpp"
#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Outside/ResourceRecords/StringKeyRecord.hpp"

#include <string>

namespace TesselResources {

// LocalizedString(from:with:buildType:): the record's text in the given localization, with the
// fallback of that build type. Reads no session state.
std::string LocalizedString(const ResourceRecords::StringKeyRecord& record, const Core::Localization& localization,
                            Core::BuildType buildType);

} // namespace TesselResources
