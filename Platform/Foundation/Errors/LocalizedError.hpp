#pragma once

#include "Platform/Base/Error.hpp"

#include <optional>
#include <string>

namespace Foundation {

// An error with texts for people. A mix-in beside Base::Error (through Base::ErrorBase):
//   class GenericAppError : public Base::ErrorBase<GenericAppError>, public Foundation::LocalizedError
// Every text is absent unless the error gives it.
class LocalizedError {
public:
    virtual ~LocalizedError() = default;

    virtual std::optional<std::string> errorDescription() const { return std::nullopt; }
    virtual std::optional<std::string> failureReason() const { return std::nullopt; }
    virtual std::optional<std::string> recoverySuggestion() const { return std::nullopt; }
    virtual std::optional<std::string> helpAnchor() const { return std::nullopt; }

protected:
    LocalizedError() = default;
    LocalizedError(const LocalizedError&) = default;
    LocalizedError& operator=(const LocalizedError&) = default;
};

// The text for people of any error, as the platform composes it:
// - a LocalizedError's errorDescription when it has one;
// - an NSError's localizedDescription();
// - otherwise "The operation couldn’t be completed. " and the LocalizedError's failureReason when
//   it has one, else "(<type name> error 1.)".
std::string localizedDescription(const Base::Error& error);

} // namespace Foundation
