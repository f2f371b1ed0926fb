#pragma once

#include "Outside/Tracewire/Via.hpp"

// The app's named values of Tracewire::Via, read as TesselAppBase::Via::name(). Each
// is made once, at its first read, from the text in ViaValuesTable.hpp.
namespace TesselAppBase::Via {

#define TESSEL_VIA(name, text) const Tracewire::Via& name();
#include "TesselAppBase/Main/Logging/Attributes/ViaValuesTable.hpp"

} // namespace TesselAppBase::Via
