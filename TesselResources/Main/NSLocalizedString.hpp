#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {
class Bundle;
}

namespace TesselResources {

// The framework's own text lookup, in place of the platform's function of that name: the text of
// key in the table (absent: "Localizable") of the localization of the region stored in the
// session, read at every call; a missing text falls back by build type (the key, or the English
// text). bundle, value and comment are accepted and not used, so the text never depends on them.
std::string NSLocalizedString(std::string_view key, std::optional<std::string_view> tableName,
                              const std::shared_ptr<Foundation::Bundle>& bundle, std::string_view value,
                              std::string_view comment);
// The same with the default table, the main bundle and the empty value.
std::string NSLocalizedString(std::string_view key, std::string_view comment);

} // namespace TesselResources
