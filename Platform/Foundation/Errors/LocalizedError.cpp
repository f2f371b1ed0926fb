/*
 * Finds the text for people of an error known only as Base::Error. It asks the error's other types
 * by dynamic_cast, going from the most specific text to the general sentence with the type's name.
 */
#include "Platform/Foundation/Errors/LocalizedError.hpp"

#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Errors/NSError.hpp"

namespace Foundation {

std::string localizedDescription(const Base::Error& error) {
    // Casts sideways: LocalizedError is a mix-in, not a base of Base::Error.
    const auto* localized = dynamic_cast<const LocalizedError*>(&error);
    if (localized != nullptr) {
        if (auto description = localized->errorDescription()) return std::move(*description);
    }
    if (const auto* nsError = dynamic_cast<const NSError*>(&error)) return nsError->localizedDescription();

    std::string result = "The operation couldn\u2019t be completed. ";
    if (localized != nullptr) {
        if (auto reason = localized->failureReason()) return result + *reason;
    }
    // Errors without a code of their own report 1, as the platform does for non-enum errors.
    result += '(';
    // typeid of a polymorphic reference gives the thrown type, not Base::Error.
    result += Base::demangledName(typeid(error));
    result += " error 1.)";
    return result;
}

} // namespace Foundation
