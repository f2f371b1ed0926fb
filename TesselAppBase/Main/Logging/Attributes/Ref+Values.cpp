/*
 * Expands the shared table into accessor definitions, each holding its value in a function-local
 * static made once.
 */
#include "TesselAppBase/Main/Logging/Attributes/Ref+Values.hpp"

namespace TesselAppBase::Ref {

#define TESSEL_REF(name, text) \
    const Tracewire::Ref& name() { \
        static const Tracewire::Ref value = text; \
        return value; \
    }
#include "TesselAppBase/Main/Logging/Attributes/RefValuesTable.hpp"

} // namespace TesselAppBase::Ref
