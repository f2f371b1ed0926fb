/*
 * Swaps the argument override and keeps the earlier one as an optional, so that having had no
 * override stays distinct from an empty list.
 */
#include "Platform/Foundation/Testing/ScopedProcessArguments.hpp"

#include "Platform/Foundation/System/ProcessInfo.hpp"

namespace Foundation::Testing {

ScopedProcessArguments::ScopedProcessArguments(std::vector<std::string> arguments)
    : previous_(ProcessInfo::processInfo().setArgumentsOverride(std::move(arguments))) {}

ScopedProcessArguments::~ScopedProcessArguments() {
    ProcessInfo::processInfo().setArgumentsOverride(std::move(previous_));
}

} // namespace Foundation::Testing
