/*
 * Maps each option to its stored integer, its name and its Environment record. Two compile-time
 * tables serve the integer and the name, and the integer table is also searched backwards to
 * decode a stored value; a switch picks the record, which is built only when value() first asks
 * for it.
 */
#include "Frameworks/Core/Main/Configurations/EnvironmentOption.hpp"

#include "Frameworks/Core/Main/Configurations/Environment.hpp"
#include "Platform/Base/RawEnum.hpp"

namespace Core {

namespace {

constexpr auto rawValues = Base::rawValueTable<EnvironmentOption, std::int64_t>({
    {EnvironmentOption::staging, 0},
    {EnvironmentOption::stagingMobile, 1},
    {EnvironmentOption::stagingExperimental, 2},
    {EnvironmentOption::production, 3},
    {EnvironmentOption::stagingPerimeterX, 4},
    {EnvironmentOption::stagingQa1, 5},
});

constexpr auto names = Base::rawValueTable<EnvironmentOption, std::string_view>({
    {EnvironmentOption::staging, "staging"},
    {EnvironmentOption::stagingMobile, "stagingMobile"},
    {EnvironmentOption::stagingExperimental, "stagingExperimental"},
    {EnvironmentOption::production, "production"},
    {EnvironmentOption::stagingPerimeterX, "stagingPerimeterX"},
    {EnvironmentOption::stagingQa1, "stagingQa1"},
});

// Decoding needs each number to belong to one option. Giving a new option the number 3, already
// production's, would stop the build here.
static_assert(rawValues.isOneToOne() && names.isOneToOne());

} // namespace

std::optional<EnvironmentOption> EnvironmentOption::fromRawValue(std::int64_t rawValue) {
    return rawValues.fromRawValue(rawValue);
}

std::int64_t EnvironmentOption::rawValue() const { return rawValues.rawValue(*this); }

std::string_view EnvironmentOption::name() const { return names.rawValue(*this); }

const Environment& EnvironmentOption::value() const {
    // There is no default label, so compilers that check enum switches can point out an option
    // added without a record.
    switch (value_) {
    case staging: return Environment::staging();
    case stagingMobile: return Environment::stagingMobile();
    case stagingExperimental: return Environment::stagingExperimental();
    case production: return Environment::production();
    case stagingPerimeterX: return Environment::stagingPerimeterX();
    case stagingQa1: return Environment::stagingQa1();
    }
    // Reached only if value_ holds none of the enumerators, for example after a cast from an
    // arbitrary integer.
    return Environment::staging();
}

} // namespace Core
