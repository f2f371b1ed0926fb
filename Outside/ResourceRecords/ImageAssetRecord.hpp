#pragma once

#include <memory>
#include <string>

namespace Foundation {
class Bundle;
}

namespace ResourceRecords {

// One named image of a bundle's asset catalogue. Immutable; copies share the bundle.
class ImageAssetRecord {
public:
    ImageAssetRecord(std::shared_ptr<Foundation::Bundle> bundle, std::string name)
        : bundle_(std::move(bundle)), name_(std::move(name)) {}

    const std::shared_ptr<Foundation::Bundle>& bundle() const { return bundle_; }
    // The asset name as the catalogue stores it: case-sensitive, possibly with a folder ("Create/Header").
    const std::string& name() const { return name_; }

private:
    std::shared_ptr<Foundation::Bundle> bundle_;
    std::string name_;
};

} // namespace ResourceRecords
