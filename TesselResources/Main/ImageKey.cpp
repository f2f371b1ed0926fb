/*
 * Keeps one asset record per catalogue image and loads pictures through it. The call operator goes
 * through record(), which builds the record on first use under its slot's once_flag and later
 * returns the same object; the picture itself is requested from makeUIImage at each call.
 */
#include "TesselResources/Main/ImageKey.hpp"

#include "Outside/ResourceRecords/MakeUIImage.hpp"
#include "Platform/Base/Assertions.hpp"
#include "TesselResources/Generated/CatalogueCounts.hpp"
#include "TesselResources/Main/Detail/ResourceNamespace.hpp"

#include <mutex>
#include <string>

namespace TesselResources {

namespace {

struct RecordSlot {
    std::once_flag once;
    const ResourceRecords::ImageAssetRecord* record = nullptr;
};

} // namespace

const ResourceRecords::ImageAssetRecord& ImageKey::record() const {
    // An array cannot have length zero, so an empty catalogue still gets one slot, which the
    // precondition keeps out of use.
    static RecordSlot slots[generated::imageCount == 0 ? 1 : generated::imageCount];
    Base::precondition(position_ < generated::imageCount, "No record slot for the image " + std::string(name_));
    RecordSlot& slot = slots[position_];
    std::call_once(slot.once, [&] {
        // Not deleted, so a reference handed out stays valid until the process ends.
        slot.record = new ResourceRecords::ImageAssetRecord(R::detail::hostingBundle(), std::string(name_));
    });
    return *slot.record;
}

UIKit::UIImageRef ImageKey::operator()(const std::optional<UIKit::UITraitCollection>& compatibleWith) const {
    return ResourceRecords::makeUIImage(record(), compatibleWith);
}

} // namespace TesselResources
