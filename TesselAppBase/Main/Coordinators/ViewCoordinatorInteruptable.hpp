#pragma once

namespace TesselAppBase {

// Whether a coordinator's flow may be interrupted; what an interruption is, the host decides.
class ViewCoordinatorInteruptable {
public:
    virtual ~ViewCoordinatorInteruptable() = default;

    virtual bool isInterruptable() const = 0;

protected:
    ViewCoordinatorInteruptable() = default;
    ViewCoordinatorInteruptable(const ViewCoordinatorInteruptable&) = default;
    ViewCoordinatorInteruptable& operator=(const ViewCoordinatorInteruptable&) = default;
};

} // namespace TesselAppBase
