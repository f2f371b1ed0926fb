/*
 * Builds each app-group identifier by appending the current build type's suffix to a fixed base,
 * then uses it to open the group's user-defaults suite and, for the main group, to place the
 * database file in its container. Each result is a function-local static: the first caller builds
 * it under the language's thread-safe initialisation, and later callers get a reference to the
 * same object.
 */
#include "Frameworks/Core/Main/Configurations/AppGroup.hpp"

#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/System/FileManager.hpp"

#include <string_view>

namespace Core::AppGroup {

namespace {

// With deploygatePR current, "group.com.mealmoot.ios" becomes
// "group.com.mealmoot.ios.pull-request". release and local both append nothing, so those two
// builds use the same groups.
std::string identifierFor(std::string_view base) {
    std::string identifier(base);
    identifier += BuildType::current().bundleIdentifierSuffix();
    return identifier;
}

} // namespace

namespace main {

const std::string& identifier() {
    static const std::string value = identifierFor("group.com.mealmoot.ios");
    return value;
}

const std::shared_ptr<Foundation::UserDefaults>& userDefaults() {
    static const std::shared_ptr<Foundation::UserDefaults> value = Foundation::UserDefaults::fromSuiteName(identifier());
    return value;
}

const Foundation::URL& realmDatabaseURL() {
    static const Foundation::URL value = [] {
        const auto container = Foundation::FileManager::default_().containerURL(identifier());
        if (!container) Base::fatalError("app group identifier=" + identifier() + " is not valid");
        return container->appendingPathComponent("default.realm");
    }();
    return value;
}

} // namespace main

namespace shared {

const std::string& identifier() {
    static const std::string value = identifierFor("group.com.kitova.tessel-shared");
    return value;
}

const std::shared_ptr<Foundation::UserDefaults>& userDefaults() {
    static const std::shared_ptr<Foundation::UserDefaults> value = Foundation::UserDefaults::fromSuiteName(identifier());
    return value;
}

} // namespace shared

} // namespace Core::AppGroup
