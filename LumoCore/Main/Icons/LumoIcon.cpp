/*
 * Expands the icon table twice: first into accessors that each build their icon on first call,
 * then into a list filled by calling them.
 */
#include "LumoCore/Main/Icons/LumoIcon.hpp"

namespace LumoCore {

#define LUMOCORE_ICON(name, asset)                                                                 \
    const LumoIcon& LumoIcon::name() {                                                             \
        static const LumoIcon icon(asset);                                                         \
        return icon;                                                                               \
    }
#include "LumoCore/Main/Icons/LumoIconTable.hpp"

const std::vector<LumoIcon>& LumoIcon::allIcons() {
    // The list holds copies, equal to the accessors' icons by name but at different addresses.
    static const std::vector<LumoIcon> icons{
#define LUMOCORE_ICON(name, asset) name(),
#include "LumoCore/Main/Icons/LumoIconTable.hpp"
    };
    return icons;
}

} // namespace LumoCore
