#include "Outside/ResourceRecords/MakeUIImage.hpp"

namespace ResourceRecords {

UIKit::UIImageRef makeUIImage(const ImageAssetRecord& record, const std::optional<UIKit::UITraitCollection>& traits) {
    // A null bundle would make UIKit search the main bundle: a record names its own bundle or none.
    if (!record.bundle()) return nullptr;
    return UIKit::UIImage::fromNamed(record.name(), record.bundle(), traits);
}

} // namespace ResourceRecords
