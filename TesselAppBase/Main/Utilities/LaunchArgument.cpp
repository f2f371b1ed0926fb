/*
 * Ties each launch argument to its command-line text in one constant table, which the conversions
 * both ways and the list of cases read; isPresent() searches the process arguments for that text.
 */
#include "TesselAppBase/Main/Utilities/LaunchArgument.hpp"

#include "Platform/Base/RawEnum.hpp"
#include "Platform/Foundation/System/ProcessInfo.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace TesselAppBase {

namespace {

constexpr auto rawValues = Base::rawValueTable<LaunchArgument, std::string_view>({
    {LaunchArgument::logJsonResponses, "KTVA_LOG_JSON_RESPONSES"},
    {LaunchArgument::isUITesting, "UI-Testing"},
});
// Checked at compile time: two cases sharing a text would leave fromRawValue() without a clear
// answer.
static_assert(rawValues.isOneToOne());

} // namespace

std::string_view LaunchArgument::rawValue() const { return rawValues.rawValue(*this); }

std::optional<LaunchArgument> LaunchArgument::fromRawValue(std::string_view rawValue) {
    return rawValues.fromRawValue(rawValue);
}

std::span<const LaunchArgument> LaunchArgument::allCases() { return rawValues.allCases(); }

bool LaunchArgument::isPresent() const {
    const std::vector<std::string> arguments = Foundation::ProcessInfo::processInfo().arguments();
    const std::string_view wanted = rawValue();
    // The whole argument has to match, so "UI-Testing=1" does not count as "UI-Testing".
    return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) { return argument == wanted; });
}

} // namespace TesselAppBase
