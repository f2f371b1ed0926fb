/*
 * Defines the accessors declared in the header from the same table, so the two cannot drift apart.
 */
#include "TesselAppBase/Main/Logging/Attributes/Via+Values.hpp"

namespace TesselAppBase::Via {

#define TESSEL_VIA(name, text) \
    const Tracewire::Via& name() { \
        static const Tracewire::Via value = text; \
        return value; \
    }
#include "TesselAppBase/Main/Logging/Attributes/ViaValuesTable.hpp"

} // namespace TesselAppBase::Via
