#pragma once

#include <memory>
#include <vector>

namespace UIKit {
class UIBarButtonItem;
class UINavigationItem;
} // namespace UIKit

namespace TesselAppBase {

// The left items, then the right items, each side in its own order (a side without items adds
// nothing).
std::vector<std::shared_ptr<UIKit::UIBarButtonItem>> barButtonItems(const UIKit::UINavigationItem& navigationItem);

} // namespace TesselAppBase
