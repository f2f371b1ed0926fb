#pragma once

#include "Platform/UIKit/Layout/UILayoutGuide.hpp"

#include <memory>

namespace UIKit::detail {

// A view's layout-margins or safe-area guide: pinned to the view's current insets.
class SystemLayoutGuide : public UILayoutGuide {
public:
    enum class Kind { layoutMargins, safeArea };

    explicit SystemLayoutGuide(Kind kind) : kind_(kind) {}

    static std::shared_ptr<UILayoutGuide> make(Kind kind, const std::shared_ptr<UIView>& owner);
    std::optional<UIEdgeInsets> systemInsets() const override;

private:
    Kind kind_;
};

} // namespace UIKit::detail
