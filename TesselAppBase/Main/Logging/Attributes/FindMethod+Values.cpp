/*
 * Expands the shared table into one accessor definition per entry and adds the deep link method.
 */
#include "TesselAppBase/Main/Logging/Attributes/FindMethod+Values.hpp"

namespace TesselAppBase::FindMethod {

// A function-local static is initialised once, even when threads race to the first read.
#define TESSEL_FIND_METHOD(name, text) \
    const Tracewire::FindMethod& name() { \
        static const Tracewire::FindMethod value = text; \
        return value; \
    }
#include "TesselAppBase/Main/Logging/Attributes/FindMethodValuesTable.hpp"

Tracewire::FindMethod deepLink(const std::optional<std::string>& via) {
    if (via) return Tracewire::FindMethod(*via);
    return Tracewire::FindMethod("deep_link");
}

} // namespace TesselAppBase::FindMethod
