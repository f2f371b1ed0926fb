#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Core {

class Environment;

// The server environments that can be chosen and stored. The raw values are stored in user
// defaults and must not change.
class EnvironmentOption {
public:
    enum Case : std::uint8_t { staging, stagingMobile, stagingExperimental, production, stagingPerimeterX, stagingQa1 };

    constexpr EnvironmentOption(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // 0 to 5; absent for any other integer.
    static std::optional<EnvironmentOption> fromRawValue(std::int64_t rawValue);
    std::int64_t rawValue() const;
    // The record the option selects.
    const Environment& value() const;
    // The option's identifier: "staging", "stagingMobile", ...
    std::string_view name() const;

private:
    Case value_;
};

} // namespace Core

template <>
struct std::hash<Core::EnvironmentOption> {
    std::size_t operator()(Core::EnvironmentOption option) const noexcept {
        return std::hash<int>{}(static_cast<int>(static_cast<Core::EnvironmentOption::Case>(option)));
    }
};
