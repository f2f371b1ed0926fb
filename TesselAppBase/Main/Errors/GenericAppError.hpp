#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"

#include <optional>
#include <string>

namespace TesselAppBase {

// A displayable error whose text for people is always the generic error text; the description
// is for developers (the unexpected-error recorder puts its message there).
class GenericAppError final : public Base::ErrorBase<GenericAppError>, public Foundation::LocalizedError {
public:
    explicit GenericAppError(std::string description = {}) : description_(std::move(description)) {}

    const std::string& description() const { return description_; }

    // The catalogue's generic error text for the session's region, looked up at each call.
    std::optional<std::string> errorDescription() const override;
    // The description.
    std::string debugDescription() const override;

private:
    std::string description_;
};

} // namespace TesselAppBase
