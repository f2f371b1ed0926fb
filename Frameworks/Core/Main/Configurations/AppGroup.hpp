#pragma once

#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"

#include <memory>
#include <string>

// The app groups the app shares with its extensions. Every constant is built on its first read
// and kept for the process: the identifiers take BuildType::current() at that moment, so a
// testing override set later changes none of them.
namespace Core::AppGroup {

namespace main {
// "group.com.mealmoot.ios" and the build type's suffix.
const std::string& identifier();
// The suite named by identifier(); null when the platform refuses the name.
const std::shared_ptr<Foundation::UserDefaults>& userDefaults();
// "default.realm" in the group's container. A group without a container is a configuration
// error: the first read stops the process.
const Foundation::URL& realmDatabaseURL();
} // namespace main

namespace shared {
// "group.com.kitova.tessel-shared" and the build type's suffix.
const std::string& identifier();
const std::shared_ptr<Foundation::UserDefaults>& userDefaults();
} // namespace shared

} // namespace Core::AppGroup
