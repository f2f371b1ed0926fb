/*
 * Turns a stored failure into text, once for people and once for debugging. Both methods start
 * from the one variant: the first singles out the network case, the second visits every case.
 */
#include "TesselAppBase/Main/Services/CookingTipsService/CookingTipsServiceError.hpp"

#include "Platform/Base/Overloaded.hpp"
#include "TesselAppBase/Main/Errors/GenericAppError.hpp"
#include "TesselAppBase/Main/Errors/NetworkError+LocalizedError.hpp"

namespace TesselAppBase {

std::optional<std::string> CookingTipsServiceError::errorDescription() const {
    // The qualified name reaches the namespace's free function for NetworkError; unqualified, it
    // would find this member, which takes no argument.
    if (const auto* network = as<Network>()) return TesselAppBase::errorDescription(network->error);
    return GenericAppError().errorDescription();
}

std::string CookingTipsServiceError::debugDescription() const {
    // With no catch-all here, a case added to the variant doesn't compile until it gets its text.
    // The literals of the last two are wrapped because std::visit needs one return type.
    return std::visit(Base::overloaded{
                          [](const TipNotFound& value) {
                              return "CookingTipsServiceError.tipNotFound(\"" + value.localId + "\")";
                          },
                          [](const ImageUploadsFailed& value) {
                              return "CookingTipsServiceError.imageUploadsFailed(" + std::to_string(value.count) + ")";
                          },
                          [](const Network& value) {
                              return "CookingTipsServiceError.network(" + value.error.debugDescription() + ")";
                          },
                          [](const TimedOut&) { return std::string("CookingTipsServiceError.timedOut"); },
                          [](const Unknown&) { return std::string("CookingTipsServiceError.unknown"); },
                      },
                      value_);
}

} // namespace TesselAppBase
