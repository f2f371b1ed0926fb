/*
 * Replaces the main bundle and keeps the one that setMain returned for the destructor, so
 * overlapping scopes must nest.
 */
#include "Platform/Foundation/Testing/ScopedMainBundle.hpp"

#include "Platform/Foundation/System/Bundle.hpp"

namespace Foundation::Testing {

ScopedMainBundle::ScopedMainBundle(std::shared_ptr<Bundle> bundle) : previous_(Bundle::setMain(std::move(bundle))) {}

ScopedMainBundle::~ScopedMainBundle() {
    Bundle::setMain(std::move(previous_));
}

} // namespace Foundation::Testing
