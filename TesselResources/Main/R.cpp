/*
 * Forwards the public resource check to the one in R's intern namespace.
 */
#include "TesselResources/Main/R.hpp"

#include "TesselResources/Main/Detail/ResourceNamespace.hpp"

namespace TesselResources::R {

void validate() { intern::validate(); }

} // namespace TesselResources::R
