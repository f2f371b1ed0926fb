/*
 * Holds the parts of AnyLocalizedError that need the full NetworkError type, which the header only
 * declares. A network error is first wrapped in a local adapter and the adapter is boxed, so the
 * box can treat it like any other displayable error. The debug text is then built from whatever
 * the box holds.
 */
#include "TesselAppBase/Main/Errors/AnyLocalizedError.hpp"

#include "Outside/Endpointry/NetworkError.hpp"
#include "Platform/Base/TypeName.hpp"
#include "TesselAppBase/Main/Errors/NetworkError+LocalizedError.hpp"

namespace TesselAppBase {

namespace {

// The API client's error seen as a displayable error; NetworkError itself cannot take the base.
class LocalizedNetworkError final : public Base::ErrorBase<LocalizedNetworkError>, public Foundation::LocalizedError {
public:
    explicit LocalizedNetworkError(Endpointry::NetworkError error) : error_(std::move(error)) {}

    // The qualified name is needed: inside the class the plain name finds this member, which takes
    // no argument, and hides the free function.
    std::optional<std::string> errorDescription() const override { return TesselAppBase::errorDescription(error_); }
    std::string debugDescription() const override { return error_.debugDescription(); }

private:
    Endpointry::NetworkError error_;
};

} // namespace

AnyLocalizedError::AnyLocalizedError(const Endpointry::NetworkError& internalError)
    : internalError_(std::make_shared<const LocalizedNetworkError>(internalError)) {}

std::string AnyLocalizedError::debugDescription() const {
    const Foundation::LocalizedError& boxed = *internalError_;
    std::string inner;
    // The box knows its content only as a LocalizedError, so this asks at run time whether it is
    // also a Base::Error. One with the debug text "timeout" gives "AnyLocalizedError(timeout)".
    if (const auto* error = dynamic_cast<const Base::Error*>(&boxed)) {
        inner = error->debugDescription();
    } else {
        // The operand is a polymorphic reference, so typeid yields the boxed error's real type,
        // not LocalizedError.
        inner = Base::demangledName(typeid(boxed));
    }
    return "AnyLocalizedError(" + inner + ")";
}

} // namespace TesselAppBase
