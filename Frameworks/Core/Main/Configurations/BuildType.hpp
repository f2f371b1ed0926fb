#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Core {

// The kind of build that is running: the App Store build, one of three builds handed out through
// DeployGate, or a local build. Chosen when the tree is configured (TESSEL_BUILD_TYPE); tests run a
// body as if it were another type with test().
class BuildType {
public:
    enum Case : std::uint8_t { release, deploygateBeta, deploygatePR, deploygateRC, local };

    constexpr BuildType(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // The testing override when one is set, else the type the library was built as. Read afresh
    // every time.
    static BuildType current();

    // "Release", "DeployGate Beta", "DeployGate PR", "DeployGate RC", "Local".
    std::string_view name() const;
    // Appended to the app-group identifiers: empty, ".beta", ".pull-request", ".rc", empty.
    std::string_view bundleIdentifierSuffix() const;
    constexpr bool isInternal() const { return value_ != release; }
    constexpr bool isForAppStore() const { return value_ == release; }
    constexpr bool isEnterpriseDistributed() const {
        return value_ == deploygateBeta || value_ == deploygatePR || value_ == deploygateRC;
    }

    // Runs the body with current() answering this type. When the body throws, the exception goes
    // on to the caller and the override stays set; otherwise the override is cleared (not
    // restored: a nested call clears the outer one too). For single-threaded tests only.
    void test(const std::function<void()>& body) const;

private:
    static BuildType fromBuildSettings();

    Case value_;
};

} // namespace Core

template <>
struct std::hash<Core::BuildType> {
    std::size_t operator()(Core::BuildType type) const noexcept {
        return std::hash<int>{}(static_cast<int>(static_cast<Core::BuildType::Case>(type)));
    }
};
