/*
 * Swaps the resources bundle for the life of an object and puts the earlier one back, so nested
 * objects must end in reverse order.
 */
#include "TesselResources/Testing/ScopedResourcesBundle.hpp"

#include "TesselResources/Main/Detail/Lookup.hpp"

namespace TesselResources::Testing {

// The override points at bundle_ itself, so bundle_ has to be initialized before previous_.
ScopedResourcesBundle::ScopedResourcesBundle(std::shared_ptr<Foundation::Bundle> bundle)
    : bundle_(std::move(bundle)), previous_(detail::setResourcesBundleOverride(&bundle_)) {}

ScopedResourcesBundle::~ScopedResourcesBundle() { detail::setResourcesBundleOverride(previous_); }

} // namespace TesselResources::Testing
