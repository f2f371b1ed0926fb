#pragma once

#include "Outside/ResourceRecords/ImageAssetRecord.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace TesselResources {

// One image of the catalogue, as a constant: its record (built on first use, once per image, with
// R's hosting bundle) and, through the call operator, its accessor.
//
//     R::image::logo_splash();                  // the image, or null when UIKit finds none
//     R::image::create::header.record().name(); // "Create/Header"
class ImageKey {
public:
    constexpr ImageKey(std::string_view name, std::uint16_t position) : name_(name), position_(position) {}

    // The asset name, as the bundle's Assets/ folder stores it.
    constexpr std::string_view name() const { return name_; }

    const ResourceRecords::ImageAssetRecord& record() const;
    operator const ResourceRecords::ImageAssetRecord&() const { return record(); }

    // The image of the record's name in the record's bundle for the traits; null when there is
    // none. Holds nothing between calls.
    UIKit::UIImageRef operator()(const std::optional<UIKit::UITraitCollection>& compatibleWith = std::nullopt) const;

private:
    std::string_view name_;
    std::uint16_t position_;
};

} // namespace TesselResources
