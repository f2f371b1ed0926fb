#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Values/AnyValue.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

// An error as a domain, a code and a user-info dictionary.
class NSError : public Base::ErrorBase<NSError> {
public:
    // User-info keys the platform's texts are read from.
    static constexpr std::string_view localizedDescriptionKey = "NSLocalizedDescription";
    static constexpr std::string_view localizedFailureReasonErrorKey = "NSLocalizedFailureReason";
    static constexpr std::string_view localizedRecoverySuggestionErrorKey = "NSLocalizedRecoverySuggestion";
    static constexpr std::string_view helpAnchorErrorKey = "NSHelpAnchor";
    static constexpr std::string_view underlyingErrorKey = "NSUnderlyingError";

    NSError(std::string domain, std::int64_t code, AnyValue::Dictionary userInfo = {});

    const std::string& domain() const { return domain_; }
    std::int64_t code() const { return code_; }
    const AnyValue::Dictionary& userInfo() const { return userInfo_; }

    // The text under localizedDescriptionKey; else "The operation couldn’t be completed. " and
    // the failure reason; else "The operation couldn’t be completed. (<domain> error <code>.)".
    std::string localizedDescription() const;
    // The texts under their keys; absent when missing or not text.
    std::optional<std::string> localizedFailureReason() const;
    std::optional<std::string> localizedRecoverySuggestion() const;
    std::optional<std::string> helpAnchor() const;

    // Error Domain=<domain> Code=<code> "<localized description>" UserInfo={<key>=<value>, ...}
    std::string debugDescription() const override;

    friend bool operator==(const NSError& a, const NSError& b) {
        return a.code_ == b.code_ && a.domain_ == b.domain_ && a.userInfo_ == b.userInfo_;
    }

private:
    std::optional<std::string> text(std::string_view key) const;

    std::string domain_;
    std::int64_t code_;
    AnyValue::Dictionary userInfo_;
};

} // namespace Foundation
