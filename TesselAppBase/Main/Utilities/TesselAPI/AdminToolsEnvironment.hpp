#pragma once

#include "Frameworks/Core/Main/Configurations/Environment.hpp"
#include "Frameworks/Core/Main/Configurations/EnvironmentOption.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace TesselAppBase {

// The server environments the developer screen offers. The raw values are stored in user
// defaults and must not change.
class AdminToolsEnvironment {
public:
    enum Case : std::uint8_t { staging, stagingMobile, stagingExperimental, production, stagingPerimeterX, stagingQa1 };

    constexpr AdminToolsEnvironment(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // 0 to 5.
    std::int64_t rawValue() const;
    // Absent outside 0 to 5.
    static std::optional<AdminToolsEnvironment> fromRawValue(std::int64_t rawValue);
    static std::span<const AdminToolsEnvironment> allCases();

    // production for a store build or a deploygateRC build, else staging; fixed at the first
    // read for the rest of the process.
    static AdminToolsEnvironment defaultEnvironment();

    // The developer screen's title.
    std::string_view displayName() const;
    // The case name ("stagingQa1").
    std::string_view name() const;
    // A copy of the server environment of the same name.
    Core::Environment tesselAPIEnvironment() const;
    Core::EnvironmentOption coreEnvironmentOption() const;

private:
    Case value_;
};

} // namespace TesselAppBase

template <>
struct std::hash<TesselAppBase::AdminToolsEnvironment> {
    std::size_t operator()(TesselAppBase::AdminToolsEnvironment environment) const noexcept {
        return std::hash<std::int64_t>{}(environment.rawValue());
    }
};
