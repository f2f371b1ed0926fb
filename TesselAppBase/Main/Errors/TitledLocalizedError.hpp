#pragma once

#include "Platform/Foundation/Errors/LocalizedError.hpp"

#include <string>

namespace TesselAppBase {

// A displayable error that names the title it is shown under; title() of any other error is the
// default alert title.
class TitledLocalizedError : public Foundation::LocalizedError {
public:
    virtual std::string errorTitle() const = 0;

protected:
    TitledLocalizedError() = default;
    TitledLocalizedError(const TitledLocalizedError&) = default;
    TitledLocalizedError& operator=(const TitledLocalizedError&) = default;
};

} // namespace TesselAppBase
