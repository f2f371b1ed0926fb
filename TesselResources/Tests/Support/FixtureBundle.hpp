#pragma once

#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace TesselResources::Tests {

// A bundle folder written into a fresh temporary directory and removed with it: an Info.plist
// (with a development localization when one is given) and the files added.
class FixtureBundle {
public:
    explicit FixtureBundle(std::optional<std::string> developmentLocalization = "en");
    FixtureBundle(const FixtureBundle&) = delete;
    FixtureBundle& operator=(const FixtureBundle&) = delete;

    // <localization>.lproj/<table>.strings with the given texts ("" for the bundle's root).
    FixtureBundle& table(std::string_view localization, const std::map<std::string, std::string>& texts,
                         std::string_view tableName = "Localizable");
    // Any file, relative to the bundle's folder (an empty folder when the name ends in "/").
    FixtureBundle& file(std::string_view relativePath, std::string_view contents = {});

    const std::filesystem::path& path() const { return root_; }
    // Opened afresh each time, so the files added so far are seen.
    std::shared_ptr<Foundation::Bundle> bundle() const;

private:
    Foundation::Testing::TemporaryDirectory folder_{"TesselResourcesFixture"};
    std::filesystem::path root_ = folder_ / "Fixture.bundle";
};

} // namespace TesselResources::Tests
