#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace TesselAppBase {

// Process arguments that switch the app into a special mode.
class LaunchArgument {
public:
    enum Case : std::uint8_t { logJsonResponses, isUITesting };

    constexpr LaunchArgument(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // The argument as it is given on the command line.
    std::string_view rawValue() const;
    static std::optional<LaunchArgument> fromRawValue(std::string_view rawValue);
    static std::span<const LaunchArgument> allCases();

    // True when some process argument (the program included) equals the raw value exactly. The
    // arguments are read anew on every call.
    bool isPresent() const;

private:
    Case value_;
};

} // namespace TesselAppBase

template <>
struct std::hash<TesselAppBase::LaunchArgument> {
    std::size_t operator()(TesselAppBase::LaunchArgument argument) const noexcept {
        return std::hash<std::string_view>{}(argument.rawValue());
    }
};
