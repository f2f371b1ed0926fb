#pragma once

#include "Outside/ResourceRecords/ImageAssetRecord.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <optional>

namespace ResourceRecords {

// UIImage(resource:compatibleWith:): the image of the record's name in the record's bundle, as
// UIKit finds it for the traits; null when it finds none (or the record has no bundle).
UIKit::UIImageRef makeUIImage(const ImageAssetRecord& record,
                              const std::optional<UIKit::UITraitCollection>& traits = std::nullopt);

} // namespace ResourceRecords
