#include "Frameworks/Core/Main/Configurations/BuildType.hpp"

#include <atomic>
#include <string_view>

namespace Core {

namespace {

struct BuildTypeTexts {
    BuildType::Case value;
    std::string_view setting; // the TESSEL_BUILD_TYPE value that selects it
    std::string_view name;
    std::string_view suffix;
};

constexpr BuildTypeTexts texts[] = {
    {BuildType::release, "release", "Release", ""},
    {BuildType::deploygateBeta, "deploygateBeta", "DeployGate Beta", ".beta"},
    {BuildType::deploygatePR, "deploygatePR", "DeployGate PR", ".pull-request"},
    {BuildType::deploygateRC, "deploygateRC", "DeployGate RC", ".rc"},
    {BuildType::local, "local", "Local", ""},
};

constexpr const BuildTypeTexts& textsOf(BuildType::Case value) { return texts[value]; }

// A build that selects nothing is release; CMake refuses unknown settings, and so does this.
constexpr BuildType::Case selected(std::string_view setting) {
    for (const auto& entry : texts)
        if (entry.setting == setting) return entry.value;
    throw "unknown TESSEL_BUILD_TYPE";
}

#ifdef TESSEL_BUILD_TYPE
constexpr BuildType::Case builtAs = selected(TESSEL_BUILD_TYPE);
#else
constexpr BuildType::Case builtAs = BuildType::release;
#endif

static_assert([] {
    for (std::size_t i = 0; i < std::size(texts); ++i)
        if (texts[i].value != i) return false;
    return true;
}());

// No override is the value -1. Atomic so that a stray read from another thread is no data race.
constinit std::atomic<int> testingOverride{-1};

} // namespace

BuildType BuildType::fromBuildSettings() { return builtAs; }

BuildType BuildType::current() {
    const int override = testingOverride.load(std::memory_order_relaxed);
    if (override >= 0) return static_cast<Case>(override);
    return fromBuildSettings();
}

std::string_view BuildType::name() const { return textsOf(value_).name; }

std::string_view BuildType::bundleIdentifierSuffix() const { return textsOf(value_).suffix; }

void BuildType::test(const std::function<void()>& body) const {
    testingOverride.store(static_cast<int>(value_), std::memory_order_relaxed);
    body(); // a throw leaves the override set
    testingOverride.store(-1, std::memory_order_relaxed);
}

} // namespace Core
