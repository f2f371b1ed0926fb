#pragma once

#include "Keystash/Sources/Keystash/UserDefaultOverrideRepresentable.hpp"

#include <concepts>
#include <memory>
#include <string>
#include <vector>

namespace Keystash {

// An object that gathers preset preferences (UserDefaultOverride members) and encodes them, with
// any further arguments, as the launch arguments of an app under test: for each preset "-key"
// and the value's XML fragment, which the platform's standard suite reads into its argument
// domain at launch.
//
// The members are enumerated by registering them once, in declaration order; members that are
// not overrides are passed over, so every member may be listed:
//
//     struct Presets : Keystash::LaunchArgumentEncodable {
//         Keystash::UserDefaultOverride<bool> onboarded{true, Key<bool>{"onboarded"}};
//         std::string note;
//         Keystash::UserDefaultOverride<std::int64_t> launches{3, Key<std::int64_t>{"launches"}};
//         Presets() { registerMembers(onboarded, note, launches); }
//     };
class LaunchArgumentEncodable {
public:
    using Overrides = std::vector<std::shared_ptr<const UserDefaultOverrideRepresentable>>;

    virtual ~LaunchArgumentEncodable();

    // Arguments after the presets; none by default.
    virtual std::vector<std::string> additionalLaunchArguments() const;
    // The registered overrides in registration order, by default.
    virtual Overrides userDefaultOverrides() const;

    // The presets' argument pairs (a key set twice keeps the later value, at the later place),
    // then the additional arguments. Throws the first error an override's value throws.
    std::vector<std::string> encodeLaunchArguments() const;

protected:
    LaunchArgumentEncodable() = default;
    LaunchArgumentEncodable(const LaunchArgumentEncodable&) = default;
    LaunchArgumentEncodable& operator=(const LaunchArgumentEncodable&) = default;

    // Keeps a copy of each override among the members (copies share the override's value).
    template <class... Members>
    void registerMembers(const Members&... members) {
        (registerMember(members), ...);
    }

private:
    template <class Member>
    void registerMember(const Member& member) {
        if constexpr (std::derived_from<Member, UserDefaultOverrideRepresentable>) {
            members_.push_back(std::make_shared<const Member>(member));
        }
    }

    Overrides members_;
};

} // namespace Keystash
