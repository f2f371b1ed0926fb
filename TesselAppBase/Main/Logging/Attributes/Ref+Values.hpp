#pragma once

#include "Outside/Tracewire/Ref.hpp"

// The app's named values of Tracewire::Ref, read as TesselAppBase::Ref::name(). Each
// is made once, at its first read, from the text in RefValuesTable.hpp.
namespace TesselAppBase::Ref {

#define TESSEL_REF(name, text) const Tracewire::Ref& name();
#include "TesselAppBase/Main/Logging/Attributes/RefValuesTable.hpp"

} // namespace TesselAppBase::Ref
