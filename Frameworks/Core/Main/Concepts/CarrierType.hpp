#pragma once

#include <optional>
#include <string>

namespace Core {

// A mobile network carrier as the app sees it. Held as std::shared_ptr<const CarrierType>.
class CarrierType {
public:
    virtual ~CarrierType() = default;

    // The ISO 3166 country code as the carrier reports it (any case).
    virtual std::optional<std::string> isoCountryCode() const = 0;
    virtual std::optional<std::string> carrierName() const = 0;
};

} // namespace Core
