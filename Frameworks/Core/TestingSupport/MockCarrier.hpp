/*
 * Stands in for a CarrierType whose country code and name are given at construction or changed
 * later, with the getters returning copies of what was last stored.
 */
#pragma once

#include "Frameworks/Core/Main/Concepts/CarrierType.hpp"

#include <optional>
#include <string>
#include <utility>

namespace Core {

// A carrier with plain stored values, both absent by default.
class MockCarrier final : public CarrierType {
public:
    MockCarrier() = default;
    MockCarrier(std::optional<std::string> isoCountryCode, std::optional<std::string> carrierName)
        : isoCountryCode_(std::move(isoCountryCode)), carrierName_(std::move(carrierName)) {}

    std::optional<std::string> isoCountryCode() const override { return isoCountryCode_; }
    std::optional<std::string> carrierName() const override { return carrierName_; }
    // The setters are not const, so a carrier shared as a pointer to const has to be changed
    // through another handle.
    void setIsoCountryCode(std::optional<std::string> value) { isoCountryCode_ = std::move(value); }
    void setCarrierName(std::optional<std::string> value) { carrierName_ = std::move(value); }

private:
    std::optional<std::string> isoCountryCode_;
    std::optional<std::string> carrierName_;
};

} // namespace Core
