/*
 * Collects the values of the overrides in a container, which turns them into launch arguments, and
 * appends the additional arguments last.
 */
#include "Keystash/Sources/Keystash/LaunchArgumentEncodable.hpp"

#include "Keystash/Sources/Keystash/UserDefaults/ValueContainer.hpp"

#include <iterator>

namespace Keystash {

LaunchArgumentEncodable::~LaunchArgumentEncodable() = default;

std::vector<std::string> LaunchArgumentEncodable::additionalLaunchArguments() const {
    return {};
}

LaunchArgumentEncodable::Overrides LaunchArgumentEncodable::userDefaultOverrides() const {
    return members_;
}

std::vector<std::string> LaunchArgumentEncodable::encodeLaunchArguments() const {
    UserDefaults::ValueContainer container;
    // The call is virtual, so a subclass can supply its own list, null entries included.
    const Overrides overrides = userDefaultOverrides();
    for (const auto& preset : overrides) {
        if (!preset) continue;
        std::optional<AnyUserDefaultsStorable> value = preset->getValue();
        // An override without a value sets nothing: it adds no argument, and an earlier preset of
        // the same key stays in force.
        if (value) container.set(*value, preset->key());
    }
    std::vector<std::string> arguments = container.launchArguments();
    std::vector<std::string> additional = additionalLaunchArguments();
    arguments.insert(arguments.end(), std::make_move_iterator(additional.begin()),
                     std::make_move_iterator(additional.end()));
    return arguments;
}

} // namespace Keystash
