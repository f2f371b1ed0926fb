#pragma once

// The resource namespace of TesselResources: the string catalogue (R::string::localizable), the
// image catalogue (R::image) and R::validate().
#include "TesselResources/Generated/ImageCatalogue.hpp"
#include "TesselResources/Generated/Localizable.hpp"
#include "TesselResources/Main/ImageKey.hpp"
#include "TesselResources/Main/StringKey.hpp"

namespace TesselResources::R {

// Checks the resources; there is nothing to check, so it always succeeds.
void validate();

namespace string {
namespace infoPlist {} // the table InfoPlist has no keys
} // namespace string

} // namespace TesselResources::R

// Empty, beside R; written R_ because a name of an underscore and a capital is reserved in C++.
namespace TesselResources::R_ {}
