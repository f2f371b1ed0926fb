#pragma once

#include "LumoCore/Main/Utilities/Bundle.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/Testing/ScopedMainBundle.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace LumoCore::Tests {

// A host app's main bundle for one test: a Localizable table and a picture that LumoCore's bundle
// does not have, plus copies of LumoCore assets under names LumoCore's bundle lacks.
class HostBundle {
public:
    HostBundle() {
        std::filesystem::create_directories(folder_ / "Assets/Icon");
        std::ofstream(folder_ / "Localizable.strings") << "\"lumo.close\" = \"Host close\";\n";
        const std::filesystem::path chevron = std::filesystem::path(Bundle::framework()->bundlePath()) /
                                              "Assets/Icon/ChevronBack.imageset/ChevronBack@3x.png";
        std::filesystem::copy_file(chevron, folder_ / "Assets/Icon/HostOnly@3x.png");
        bundle_ = Foundation::Bundle::fromPath(folder_.path().string());
        main_ = std::make_unique<Foundation::Testing::ScopedMainBundle>(bundle_);
    }

    const std::shared_ptr<Foundation::Bundle>& bundle() const { return bundle_; }

private:
    Foundation::Testing::TemporaryDirectory folder_{"lumo-host"};
    std::shared_ptr<Foundation::Bundle> bundle_;
    std::unique_ptr<Foundation::Testing::ScopedMainBundle> main_;
};

} // namespace LumoCore::Tests
