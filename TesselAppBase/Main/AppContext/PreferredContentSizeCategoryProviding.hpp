#pragma once

#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"

namespace TesselAppBase {

// The one question the accessibility service asks of the application object: its preferred
// content size category, read afresh at each call.
class PreferredContentSizeCategoryProviding {
public:
    virtual ~PreferredContentSizeCategoryProviding() = default;

    virtual UIKit::UIContentSizeCategory preferredContentSizeCategory() const = 0;

protected:
    PreferredContentSizeCategoryProviding() = default;
    PreferredContentSizeCategoryProviding(const PreferredContentSizeCategoryProviding&) = default;
    PreferredContentSizeCategoryProviding& operator=(const PreferredContentSizeCategoryProviding&) = default;
};

} // namespace TesselAppBase
