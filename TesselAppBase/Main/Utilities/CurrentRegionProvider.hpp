#pragma once

#include "Frameworks/Core/Main/Concepts/Region.hpp"

namespace TesselAppBase {

// Where the session's region is read from, afresh at each call.
class CurrentRegionProvider {
public:
    virtual ~CurrentRegionProvider() = default;

    virtual Core::Region region() const = 0;

protected:
    CurrentRegionProvider() = default;
    CurrentRegionProvider(const CurrentRegionProvider&) = default;
    CurrentRegionProvider& operator=(const CurrentRegionProvider&) = default;
};

} // namespace TesselAppBase
