/*
 * Translates an environment choice between its stored number, its texts and the Core environment.
 * Two compile-time tables carry the data: rawValues maps cases to stored numbers in both
 * directions, and texts holds the names, titles and Core options, indexed directly by the case. A
 * new case needs a row in both, and its row in texts must stand at the position of its enum value.
 */
#include "TesselAppBase/Main/Utilities/TesselAPI/AdminToolsEnvironment.hpp"

#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Platform/Base/RawEnum.hpp"

namespace TesselAppBase {

namespace {

using E = AdminToolsEnvironment;

constexpr auto rawValues = Base::rawValueTable<E, std::int64_t>({
    {E::staging, 0},
    {E::stagingMobile, 1},
    {E::stagingExperimental, 2},
    {E::production, 3},
    {E::stagingPerimeterX, 4},
    {E::stagingQa1, 5},
});
// Two cases with the same number would make fromRawValue ambiguous, so the build stops on one.
static_assert(rawValues.isOneToOne());

struct Texts {
    E::Case value;
    std::string_view name;
    std::string_view displayName;
    Core::EnvironmentOption::Case option;
};

constexpr Texts texts[] = {
    {E::staging, "staging", "Staging", Core::EnvironmentOption::staging},
    {E::stagingMobile, "stagingMobile", "Staging Mobile", Core::EnvironmentOption::stagingMobile},
    {E::stagingExperimental, "stagingExperimental", "Staging Experimental", Core::EnvironmentOption::stagingExperimental},
    {E::production, "production", "Production", Core::EnvironmentOption::production},
    // The title's spelling is the developer screen's.
    {E::stagingPerimeterX, "stagingPerimeterX", "\"Staging\" with PerimterX", Core::EnvironmentOption::stagingPerimeterX},
    {E::stagingQa1, "stagingQa1", "Staging QA1", Core::EnvironmentOption::stagingQa1},
};

// textsOf indexes without searching, so row i must hold the case whose enum value is i:
// stagingPerimeterX is 4 and sits in row 4. The size comparison catches a row added to only one
// table.
static_assert([] {
    for (std::size_t i = 0; i < std::size(texts); ++i)
        if (static_cast<std::size_t>(texts[i].value) != i) return false;
    return std::size(texts) == rawValues.size();
}());

constexpr const Texts& textsOf(E::Case value) { return texts[value]; }

} // namespace

std::int64_t AdminToolsEnvironment::rawValue() const { return rawValues.rawValue(*this); }

std::optional<AdminToolsEnvironment> AdminToolsEnvironment::fromRawValue(std::int64_t rawValue) {
    return rawValues.fromRawValue(rawValue);
}

std::span<const AdminToolsEnvironment> AdminToolsEnvironment::allCases() { return rawValues.allCases(); }

AdminToolsEnvironment AdminToolsEnvironment::defaultEnvironment() {
    // The lambda runs once, even when several threads make the first call together; the others
    // wait for its result.
    static const AdminToolsEnvironment value = [] {
        const Core::BuildType type = Core::BuildType::current();
        return type.isForAppStore() || type == Core::BuildType::deploygateRC ? production : staging;
    }();
    return value;
}

std::string_view AdminToolsEnvironment::displayName() const { return textsOf(value_).displayName; }

std::string_view AdminToolsEnvironment::name() const { return textsOf(value_).name; }

// The Core option from the table supplies the environment, so no second mapping has to be kept in
// step.
Core::Environment AdminToolsEnvironment::tesselAPIEnvironment() const { return coreEnvironmentOption().value(); }

Core::EnvironmentOption AdminToolsEnvironment::coreEnvironmentOption() const { return textsOf(value_).option; }

} // namespace TesselAppBase
