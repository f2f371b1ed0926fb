#pragma once

#include <string>

namespace TesselAppBase {

// The texts of an error footer: what failed, why, and the retry button's label.
class ErrorCollectionReusableViewModelProtocol {
public:
    virtual ~ErrorCollectionReusableViewModelProtocol() = default;

    virtual std::string title() const = 0;
    virtual std::string subtitle() const = 0;
    virtual std::string retryButtonTitle() const = 0;
};

} // namespace TesselAppBase
