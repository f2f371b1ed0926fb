#pragma once

#include "Platform/CoreGraphics/CGSize.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace LumoCore {

// A design-system icon: the name of an image asset in LumoCore's bundle ("Icon/ChevronBack").
// Holds no picture; equal and hashed by the name alone.
class LumoIcon {
public:
    // Any name, stored unchecked (empty included).
    explicit LumoIcon(std::string assetName) : assetName_(std::move(assetName)) {}

    const std::string& assetName() const { return assetName_; }

    // A square icon size in points; any size is kept as given.
    class Size {
    public:
        constexpr explicit Size(CoreGraphics::CGSize rawValue) : rawValue_(rawValue) {}
        // init?(rawValue:) of a raw-value type: never fails.
        static constexpr std::optional<Size> fromRawValue(CoreGraphics::CGSize rawValue) { return Size(rawValue); }

        constexpr CoreGraphics::CGSize rawValue() const { return rawValue_; }

        static constexpr Size small() { return Size({16, 16}); }
        static constexpr Size medium() { return Size({20, 20}); }
        static constexpr Size regular() { return Size({24, 24}); }

        friend constexpr bool operator==(const Size&, const Size&) = default;

    private:
        CoreGraphics::CGSize rawValue_;
    };

    // The icon set, one constant per line of LumoIconTable.hpp (LumoIcon::chevronBack(), ...).
    // Each asset name is "Icon/" and the name with a capital first letter, a trailing "Selected"
    // written "_Selected" ("Icon/Bookmark_Selected"); switch_ is "Icon/Switch".
#define LUMOCORE_ICON(name, asset) static const LumoIcon& name();
#include "LumoCore/Main/Icons/LumoIconTable.hpp"

    // Every icon of the table, in its order (by character code of the names).
    static const std::vector<LumoIcon>& allIcons();

    friend bool operator==(const LumoIcon&, const LumoIcon&) = default;

private:
    std::string assetName_;
};

} // namespace LumoCore

template <>
struct std::hash<LumoCore::LumoIcon> {
    std::size_t operator()(const LumoCore::LumoIcon& icon) const noexcept {
        return std::hash<std::string>{}(icon.assetName());
    }
};
