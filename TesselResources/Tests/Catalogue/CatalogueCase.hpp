#pragma once

#include "Outside/ResourceRecords/ImageAssetRecord.hpp"
#include "Outside/ResourceRecords/StringKeyRecord.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "TesselResources/Main/PreferredLanguages.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TesselResources::Tests {

// One key of the string catalogue as the generated test tables reach it: by its C++ name, its
// accessor called with the sample arguments of its shape ("first", "second", "third" for texts,
// 42 for the integer).
struct StringCatalogueCase {
    int block;
    std::string_view key;
    std::string_view name;
    std::string_view shape;
    const ResourceRecords::StringKeyRecord& (*record)();
    std::string (*call)(const PreferredLanguages& languages);
};

struct ImageCatalogueCase {
    std::string_view asset;
    std::string_view path; // "R.image.create.header"
    const ResourceRecords::ImageAssetRecord& (*record)();
    UIKit::UIImageRef (*call)();
};

} // namespace TesselResources::Tests
