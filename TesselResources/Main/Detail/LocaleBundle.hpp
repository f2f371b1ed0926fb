#pragma once

#include "Platform/Foundation/Text/Locale.hpp"

#include <memory>

namespace Foundation {
class Bundle;
}

namespace TesselResources::R::detail {

// What R's locale selection chooses: the locale that formats, and the bundle that holds the table.
struct LocaleBundle {
    Foundation::Locale locale;
    std::shared_ptr<Foundation::Bundle> bundle;
};

} // namespace TesselResources::R::detail
