/*
 * Constructs the tips double and gives its draft seed a random identifier.
 */
#include "TesselAppBase/TestingSupport/Services/CookingTipsService/MockCookingTipsService.hpp"

#include "Platform/Foundation/Values/UUID.hpp"

#include <optional>
#include <string>

namespace TesselAppBase {

// The other members rely on their defaults from the header.
MockCookingTipsService::MockCookingTipsService()
    : newTipEdit_{Foundation::UUID().uuidString(), std::nullopt, std::string(), {}} {}

MockCookingTipsService::~MockCookingTipsService() = default;

} // namespace TesselAppBase
