#pragma once

#include "Platform/UIKit/QuartzCore/CAAnimation.hpp"

#include <optional>
#include <string>

namespace UIKit {

// A whole-layer transition, under the key "transition": its type ("fade", "flip", "pageCurl",
// "pageUnCurl") and, for a flip, the side it starts from ("fromLeft", "fromRight", "fromTop",
// "fromBottom").
class CATransition : public CAAnimation {
public:
    const std::string& type() const { return type_; }
    void setType(std::string type) { type_ = std::move(type); }
    const std::optional<std::string>& subtype() const { return subtype_; }
    void setSubtype(std::optional<std::string> subtype) { subtype_ = std::move(subtype); }

private:
    std::string type_ = "fade";
    std::optional<std::string> subtype_;
};

} // namespace UIKit
